/*
 * Starts the panels' controllers, and runs the state that each `PanelGroupControlActor` holds.
 * `BeginUIState` initializes the panels, then the controllers, and only then begins the
 * controllers. Such an actor enters its state in `Begin`, leaves it in `Stop`, and passes frame
 * and physics events on.
 */
#include "game/interface/panels/InterfaceStart.h"

namespace QZ::Game {

void PanelGroupControlActor::Describe(TypeBuilder<PanelGroupControlActor> type) {
    type.Base<Actor>().Field("_activeState", &PanelGroupControlActor::_activeState);
}

void PanelGroupControlActor::Begin() {
    Actor::Begin();
    _activeState.State()->CheckoutEnter(this);
    CheckoutBegin();
}

void PanelGroupControlActor::Stop() {
    Actor::Stop();
    _activeState.State()->CheckoutExit();
    CheckoutStop();
}

void PanelGroupControlActor::EachFrame() {
    // Depends on initialization, not on `Begin`: a frame before it raises nothing, while one
    // between the two already does.
    if (_isInitialized) onUpdate().Raise();
}

void PanelGroupControlActor::EachPhysicsStep() {
    if (_isInitialized) onFixedUpdate().Raise();
}

void BeginUIState::Describe(TypeBuilder<BeginUIState> type) {
    type.Base<MonoStateComponent>()
        .Field("_allPanelsGroupCVK", &BeginUIState::_allPanelsGroupCVK)
        .Field("_panelControlsCVK", &BeginUIState::_panelControlsCVK);
}

void BeginUIState::OnEnter() {
    _allPanelsGroup = Bind(_allPanelsGroupCVK);
    _panelControls = Bind(_panelControlsCVK);
    // A missing variable has been reported by its lookup; nothing is started then.
    if (!(_allPanelsGroup && _panelControls)) return;
    const auto panels = _allPanelsGroup->Value()->Actors();
    const auto controls = _panelControls->Value()->Actors();
    for (const Ref<IActor>& panel : panels) panel->InitializeIfNot();
    for (const Ref<IActor>& control : controls) control->InitializeIfNot();
    // A loop of its own, so that no controller begins, and enters its state, before all the panels
    // and the other controllers are initialized.
    for (const Ref<IActor>& control : controls) control->Begin();
    Finish();
}

void AppearableGroupControlState::Describe(TypeBuilder<AppearableGroupControlState> type) {
    type.Base<MonoStateComponent>().Field("_groupCVK", &AppearableGroupControlState::_groupCVK);
}

}  // namespace QZ::Game
