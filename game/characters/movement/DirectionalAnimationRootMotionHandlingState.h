#pragma once

#include "game/Namespace.h"
#include "vorlund-core/animation/AnimatorMotion.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Lets an animation move the body, which turns to the direction that was given at the entry.
class DirectionalAnimationRootMotionHandlingState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<DirectionalAnimationRootMotionHandlingState> type);

private:
    void OnEnter() override;
    void Follow();

    Ref<AnimatorMotionCVK> _animatorMotionCVK;
    Ref<RigidbodyCVK> _rigidbodyCVK;
    Ref<Vector3CVK> _forceDirectionCVK;
    float _rootMotionVelocityMultiplier = 1;
    Var<Ref<AnimatorMotion>> _animatorMotion;
    Var<Ref<Rigidbody>> _rigidbody;
    Quaternion _desiredRotation;
};

}  // namespace QZ::Game
