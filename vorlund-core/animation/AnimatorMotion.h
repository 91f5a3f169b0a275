#pragma once

#include "engine/animation/Animator.h"
#include "vorlund-core/blackboards/GenericOverriders.h"

namespace QZ::Vorlund::Core {

/// Takes over the root motion of the animator on its object, so that other code can move the body.
class AnimatorMotion : public Component {
public:
    static void Describe(TypeBuilder<AnimatorMotion> type);

    /// The one on its object; throws a `NullReferenceError` naming the object when there is none.
    const Ref<Animator>& GetAnimator();
    Vector3 Velocity() const { return velocity; }
    Vector3 AngularVelocity() const { return angularVelocity; }
    void Rebind();

    Event<> onAnimatorRebind;
    Event<Ref<AnimatorMotion>> onAnimatorMove;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnAnimatorMove();

    Ref<Animator> animator;
    Vector3 velocity{0};
    Vector3 angularVelocity{0};
    Ref<Transform> chestTransform;
};

class AnimatorMotionCVK : public CustomVariableKey<Ref<AnimatorMotion>> {};
class AnimatorMotionVBO : public GenericSingularVBO<AnimatorMotionCVK> {};

}  // namespace QZ::Vorlund::Core
