#pragma once

#include "game/characters/animation/AnimationEventDispatcher.h"

namespace QZ::Game {

/// Plays an attack, and is busy until its end event. An interrupted clip leaves the flag set.
class AnimatedAttackMovement : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<AnimatedAttackMovement> type);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void OnAnimationEnd() { _isBusyAttacking->SetValue(false); }

    Ref<boolCVK> _isBusyAttackingCVK;
    Ref<ClipTransitionCVK> _moveClipCVK;
    Ref<KinemixComponentCVK> _kinemixCVK;
    Ref<AnimationEventKey> _endAEK;
    Ref<AnimationEventDispatcherStateCVK> _animationEventActionWorkerCVK;

    Var<bool> _isBusyAttacking;
    /// What the listener was registered with, whatever the variables hold by the exit.
    Ref<ClipTransition> _moveClip;
    Ref<AnimationEventDispatcherState> _animationEventActionWorker;
};

/// Cuts to the opened or the closed pose.
class AnimatedInitialActivationState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<AnimatedInitialActivationState> type);

protected:
    void OnEnter() override;

private:
    Ref<boolCVK> _isInitiallyActiveCVK;
    Ref<ClipTransitionCVK> _openedClipCVK;
    Ref<ClipTransitionCVK> _closedClipCVK;
    Ref<KinemixComponentCVK> _kinemixCVK;
};

class AnimatorSetTriggerOnEnter : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<AnimatorSetTriggerOnEnter> type);

protected:
    void OnEnter() override { Bind(_animatorCVK)->Value()->SetTrigger(_trigger); }

private:
    Ref<AnimatorCVK> _animatorCVK;
    std::string _trigger;
};

}  // namespace QZ::Game
