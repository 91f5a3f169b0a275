#include "game/interface/panels/PanelActor.h"

namespace QZ::Game {

void PanelActor::Describe(TypeBuilder<PanelActor> type) {
    type.Base<InterfaceActor>()
        .Field("_panelKey", &PanelActor::_panelKey)
        .Field("_hiddenState", &PanelActor::_hiddenState)
        .Field("_showingState", &PanelActor::_showingState)
        .Field("_hidingState", &PanelActor::_hidingState)
        .Field("_visibleState", &PanelActor::_visibleState)
        .Field("_immediateHidingState", &PanelActor::_immediateHidingState)
        .Field("_immediateShowingState", &PanelActor::_immediateShowingState);
}

void PanelActor::Show() {
    if (!IsIn(_visibleState)) Begin();
}

void PanelActor::ImmediateShow() {
    if (!IsIn(_visibleState)) AnnounceAndForce(_immediateShowingState);
}

void PanelActor::Hide() {
    if (!IsIn(_hiddenState)) Stop();
}

void PanelActor::ImmediateHide() {
    if (!IsIn(_hiddenState)) AnnounceAndForce(_immediateHidingState);
}

void PanelActor::Begin() {
    Actor::Begin();
    DebugLine("Begin ");
    _isTrackingForActiveAfterBeginning = true;
    AnnounceAndForce(_showingState);
}

void PanelActor::Stop() {
    Actor::Stop();
    DebugLine("Stop ");
    _isTrackingForInactiveAfterStopping = true;
    ForceState(_hidingState.State());
}

std::vector<ActorStateBinding> PanelActor::PrepareBindings(const Ref<IScriptableObjectPool>& pool) {
    InitializeSubStates(pool, _initializeState, _visibleState, _hiddenState, _showingState,
                        _hidingState, _immediateHidingState, _immediateShowingState);
    std::vector<ActorStateBinding> bindings;
    const auto bind = [&](const StateField& from, const StateField& to) {
        // A binding from no state would apply in every state.
        if (from.State()) bindings.push_back(ActorStateBinding::OnFinish(from.State(), to.State()));
    };
    bind(_initializeState, _hiddenState);
    bind(_showingState, _visibleState);
    bind(_hidingState, _hiddenState);
    bind(_immediateHidingState, _hiddenState);
    bind(_immediateShowingState, _visibleState);
    OnPrepareRootStateMachineBindings(bindings);
    _rootStateMachine.onStateTransition.Add(this, &PanelActor::TrackArrival);
    return bindings;
}

void PanelActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>&) {
    const auto add = [&](const StateField& from, const StateField& to, auto condition, auto hook) {
        _rootStateMachine.AddCallbackTransition(
            {from.State(), to.State(), {this, condition}, {this, hook}});
    };
    using Self = PanelActor;
    add(_hiddenState, _showingState, &Self::OnEvaluateBegin, &Self::OnTransitionToBeginning);
    add(_visibleState, _hidingState, &Self::OnEvaluateStop, &Self::OnTransitionToStopping);
    add(_visibleState, _immediateHidingState, &Self::OnEvaluateImmediateStop,
        &Self::OnTransitionToImmediateStopping);
    add(_visibleState, _immediateShowingState, &Self::OnEvaluateImmediateBegin,
        &Self::OnTransitionToImmediateBeginning);
}

bool PanelActor::IsIn(const StateField& field) const {
    const StateRef& current = _rootStateMachine.CurrentState();
    return current && current->RealReference() == field.State();
}

void PanelActor::AnnounceAndForce(const StateField& field) {
    if (CanDebug()) Log::Info("Setting showing state");
    ForceState(field.State());
}

void PanelActor::TrackArrival(const StateRef&, const StateRef& to,
                              const Ref<IActorStateTransition>&) {
    const auto awaited = [&](const StateField& field, bool& tracking) {
        return to->RealReference() == field.State() && std::exchange(tracking, false);
    };
    if (awaited(_visibleState, _isTrackingForActiveAfterBeginning)) CheckoutBegin();
    if (awaited(_hiddenState, _isTrackingForInactiveAfterStopping)) CheckoutStop();
}

}  // namespace QZ::Game
