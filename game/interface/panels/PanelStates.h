#pragma once

// The states that set a panel's look at once, and that let it take touches.
#include "game/Namespace.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Switches the panel's objects on, looking closed and taking no touch, and finishes.
class InitializeAnimatedPanelMockState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<InitializeAnimatedPanelMockState> type);

private:
    void OnEnter() override;

    Ref<GameObjectCVK> _panelMainParentCVK;
    Ref<KinemixComponentCVK> _kinemixCVK;
    Ref<ClipTransitionCVK> _closingClipCVK;
    Ref<CanvasGroupCVK> _panelCanvasGroupCVK;
};

/// Jumps to the end of a clip, and finishes. Its exit clears the trigger.
class ImmediatePanelState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ImmediatePanelState> type);

protected:
    Ref<ClipTransitionCVK> _clipCVK;

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<KinemixComponentCVK> _kinemixCVK;
    Ref<boolCVK> _immediateTriggerCVK;
    Var<bool> _immediateTrigger;
};

class ImmediateBeginPanelMockState : public ImmediatePanelState {
public:
    static void Describe(TypeBuilder<ImmediateBeginPanelMockState> type);
};

class ImmediateStopPanelMockState : public ImmediatePanelState {
public:
    static void Describe(TypeBuilder<ImmediateStopPanelMockState> type);
};

/// The canvas group takes touches for as long as this is entered.
class ActivationCanvasGroupState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ActivationCanvasGroupState> type);

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<CanvasGroupCVK> _canvasGroupCVK;
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace QZ::Game
