/*
 * States that act on an animation when they are entered. The attack state raises a busy flag,
 * plays a clip and relies on an event of that clip to lower the flag; another cuts to one of two
 * poses, and the last sets an animator trigger. The attack state keeps the clip and the dispatcher
 * from its entry, so that its exit removes the same listener it added.
 */
#include "game/characters/animation/AnimatedStates.h"

namespace QZ::Game {

void AnimatedAttackMovement::Describe(TypeBuilder<AnimatedAttackMovement> type) {
    using Self = AnimatedAttackMovement;
    type.Base<MonoStateComponent>()
        .Field("_isBusyAttackingCVK", &Self::_isBusyAttackingCVK)
        .Field("_moveClipCVK", &Self::_moveClipCVK)
        .Field("_kinemixCVK", &Self::_kinemixCVK)
        .Field("_endAEK", &Self::_endAEK)
        .Field("_animationEventActionWorkerCVK", &Self::_animationEventActionWorkerCVK);
}

void AnimatedAttackMovement::OnEnter() {
    const Var<Ref<KinemixComponent>> kinemix = Bind(_kinemixCVK);
    const auto moveClip = Bind(_moveClipCVK);
    const auto worker = Bind(_animationEventActionWorkerCVK);
    _isBusyAttacking = Bind(_isBusyAttackingCVK);
    _moveClip = moveClip->Value();
    _animationEventActionWorker = worker->Value();
    // Set before the clip starts: set afterwards, it could overwrite the `false` of an end event
    // that had already come.
    _isBusyAttacking->SetValue(true);
    // Must precede `PlayFromStart`, because the dispatcher attaches the events it has in its table
    // when it first sees the transition playing.
    _animationEventActionWorker->Register(_moveClip, _endAEK,
                                          {this, &AnimatedAttackMovement::OnAnimationEnd});
    kinemix->Value()->PlayFromStart(_moveClip);
}

void AnimatedAttackMovement::OnExit() {
    // Without a stored dispatcher there is no registration to undo.
    if (!_animationEventActionWorker) return;
    _animationEventActionWorker->Unregister(_moveClip, _endAEK,
                                            {this, &AnimatedAttackMovement::OnAnimationEnd});
}

void AnimatedInitialActivationState::Describe(TypeBuilder<AnimatedInitialActivationState> type) {
    using Self = AnimatedInitialActivationState;
    type.Base<MonoStateComponent>()
        .Field("_isInitiallyActiveCVK", &Self::_isInitiallyActiveCVK)
        .Field("_openedClipCVK", &Self::_openedClipCVK)
        .Field("_closedClipCVK", &Self::_closedClipCVK)
        .Field("_kinemixCVK", &Self::_kinemixCVK);
}

void AnimatedInitialActivationState::OnEnter() {
    const Var<bool> isActive = Bind(_isInitiallyActiveCVK);
    const auto opened = Bind(_openedClipCVK);
    const auto closed = Bind(_closedClipCVK);
    const auto kinemix = Bind(_kinemixCVK);
    // Just the chosen clip is read, but both clip keys are bound above, so both must be set.
    kinemix->Value()->PlayFromStart((isActive->Value() ? opened : closed)->Value(), 0);
}

void AnimatorSetTriggerOnEnter::Describe(TypeBuilder<AnimatorSetTriggerOnEnter> type) {
    type.Base<MonoStateComponent>()
        .Field("_animatorCVK", &AnimatorSetTriggerOnEnter::_animatorCVK)
        .Field("_trigger", &AnimatorSetTriggerOnEnter::_trigger);
}

}  // namespace QZ::Game
