/*
 * Holds the states that put a panel into its opened or closed look without playing the animation
 * through, and one that lets it take touches. The immediate states look up their variables on
 * entry, jump to the end of a clip and call Finish, on which PanelActor's bindings move the panel
 * on. If a variable they need is missing they return before Finish, so no such transition follows.
 */
#include "game/interface/panels/PanelStates.h"

#include "engine/animation/KinemixComponent.h"
#include "engine/animation/Transitions.h"

namespace QZ::Game {

namespace {

void JumpToEnd(const Ref<KinemixComponent>& kinemix, const Ref<ClipTransition>& clip) {
    // Normalized time is a fraction of the clip, so a two-second clip lands at 1.98 seconds, just
    // short of its end.
    kinemix->PlayFromStart(clip, 0)->SetNormalizedTime(0.99f);
}

}  // namespace

void InitializeAnimatedPanelMockState::Describe(
    TypeBuilder<InitializeAnimatedPanelMockState> type) {
    using Self = InitializeAnimatedPanelMockState;
    type.Base<MonoStateComponent>()
        .Field("_panelMainParentCVK", &Self::_panelMainParentCVK)
        .Field("_kinemixCVK", &Self::_kinemixCVK)
        .Field("_closingClipCVK", &Self::_closingClipCVK)
        .Field("_panelCanvasGroupCVK", &Self::_panelCanvasGroupCVK);
}

void InitializeAnimatedPanelMockState::OnEnter() {
    const Var<Ref<GameObject>> mainParent = Bind(_panelMainParentCVK);
    const Var<Ref<KinemixComponent>> kinemix = Bind(_kinemixCVK);
    const Var<Ref<ClipTransition>> closingClip = Bind(_closingClipCVK);
    const Var<Ref<CanvasGroup>> canvasGroup = Bind(_panelCanvasGroupCVK);
    // A missing variable has been reported by its lookup; the panel then stays where it is.
    if (!(mainParent && kinemix && closingClip && canvasGroup)) return;
    mainParent->Value()->SetActive(true);
    JumpToEnd(kinemix->Value(), closingClip->Value());
    // The objects are now active although the panel looks closed, so its canvas group must not
    // catch touches meant for what lies behind it.
    canvasGroup->Value()->blocksRaycasts = false;
    Finish();
}

void ImmediatePanelState::Describe(TypeBuilder<ImmediatePanelState> type) {
    type.Base<MonoStateComponent>()
        .Field("_kinemixCVK", &ImmediatePanelState::_kinemixCVK)
        .Field("_immediateTriggerCVK", &ImmediatePanelState::_immediateTriggerCVK);
}

void ImmediatePanelState::OnEnter() {
    const Var<Ref<KinemixComponent>> kinemix = Bind(_kinemixCVK);
    const Var<Ref<ClipTransition>> clip = Bind(_clipCVK);
    // Left out of the check below because only OnExit uses the trigger, and it tests for it:
    // without one the jump still happens.
    _immediateTrigger = Bind(_immediateTriggerCVK);
    // A missing variable has been reported by its lookup; the panel then stays where it is.
    if (!(kinemix && clip)) return;
    JumpToEnd(kinemix->Value(), clip->Value());
    Finish();
}

// Runs on every exit, also when the state is left before it finishes, so a trigger that was set
// does not stay set for the next pass.
void ImmediatePanelState::OnExit() {
    if (_immediateTrigger) _immediateTrigger->SetValue(false);
}

// The base keeps _clipCVK but does not describe it; each subclass describes that same field under
// a name of its own. Renaming one here changes the name the field is described by.
void ImmediateBeginPanelMockState::Describe(TypeBuilder<ImmediateBeginPanelMockState> type) {
    type.Base<ImmediatePanelState>().Field("_openingClipCVK",
                                           &ImmediateBeginPanelMockState::_clipCVK);
}

void ImmediateStopPanelMockState::Describe(TypeBuilder<ImmediateStopPanelMockState> type) {
    type.Base<ImmediatePanelState>().Field("_stoppingClipCVK",
                                           &ImmediateStopPanelMockState::_clipCVK);
}

void ActivationCanvasGroupState::Describe(TypeBuilder<ActivationCanvasGroupState> type) {
    type.Base<MonoStateComponent>().Field("_canvasGroupCVK",
                                          &ActivationCanvasGroupState::_canvasGroupCVK);
}

void ActivationCanvasGroupState::OnEnter() {
    _canvasGroup = Bind(_canvasGroupCVK)->Value();
    _canvasGroup->blocksRaycasts = true;
}

// Works on the canvas group kept at entry and not on the variable, so the one switched on is the
// one switched off, even if the variable has been given another value meanwhile.
void ActivationCanvasGroupState::OnExit() {
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
}

}  // namespace QZ::Game
