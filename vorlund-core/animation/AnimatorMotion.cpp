/*
 * Subscribes to the animator's root motion while enabled, stores the velocities it reports, and
 * passes the event on to whoever moves the body.
 */
#include "vorlund-core/animation/AnimatorMotion.h"

namespace QZ::Vorlund::Core {

void AnimatorMotion::Describe(TypeBuilder<AnimatorMotion> type) {
    type.Base<Component>()
        .Field("animator", &AnimatorMotion::animator)
        .Field("chestTransform", &AnimatorMotion::chestTransform)
        .Method("Rebind", &AnimatorMotion::Rebind);
}

const Ref<Animator>& AnimatorMotion::GetAnimator() {
    // Looked up only while unset, so an animator assigned in content wins.
    if (!animator) animator = GetComponent<Animator>();
    if (!animator) throw NullReferenceError(GetGameObject()->Path() + " has no Animator to follow");
    return animator;
}

void AnimatorMotion::Rebind() {
    GetAnimator()->Rebind();
    onAnimatorRebind.Raise();
}

void AnimatorMotion::WhenEnabled() {
    GetAnimator()->onRootMotion.Add(this, &AnimatorMotion::OnAnimatorMove);
}

void AnimatorMotion::WhenDisabled() {
    // Tests the field instead of calling `GetAnimator`, which would throw here without an
    // animator.
    if (animator) animator->onRootMotion.Remove(this, &AnimatorMotion::OnAnimatorMove);
}

void AnimatorMotion::OnAnimatorMove() {
    // Stored before the event, so listeners read the current values.
    velocity = animator->Velocity();
    angularVelocity = animator->AngularVelocity();
    onAnimatorMove.Raise(this);
}

}  // namespace QZ::Vorlund::Core
