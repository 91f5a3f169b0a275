/*
 * Moves a panel between hidden and visible by forcing states on the root state machine and letting
 * the finish of each passage carry it on. Show and Hide go through Begin and Stop, which register
 * a watcher and then force the passage; on arrival the watcher removes itself and calls
 * CheckoutBegin or CheckoutStop. The immediate calls force their state directly. PrepareBindings
 * supplies the finish transitions, so a passage state that does not finish leaves the panel
 * between the two ends.
 */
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

// Only the visible state counts as shown: a call while the panel is still showing runs Begin again
// and forces the showing state anew.
void PanelActor::Show() {
    if (!IsIn(_visibleState)) Begin();
}

// Skips Begin and so adds no watcher: WatchVisibleArrival reports this arrival only if an earlier
// Begin is still being tracked.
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
    SetBeginning();
}

void PanelActor::Stop() {
    Actor::Stop();
    DebugLine("Stop ");
    SetStopping();
}

// Each watcher joins the machine's listeners when its phase is set, and leaves on the arrival, so
// it hears a switch after those who listened before the phase began.
void PanelActor::SetBeginning() {
    // The flag is raised as it is read, so of two Begins in a row only the first adds the watcher,
    // and one arrival gives one CheckoutBegin. Adding precedes forcing, so a switch made inside
    // ForceState is heard too.
    if (!std::exchange(_isTrackingForActiveAfterBeginning, true))
        _rootStateMachine.onStateTransition.Add(this, &PanelActor::WatchVisibleArrival);
    AnnounceAndForce(_showingState);
}

void PanelActor::SetStopping() {
    if (!std::exchange(_isTrackingForInactiveAfterStopping, true))
        _rootStateMachine.onStateTransition.Add(this, &PanelActor::WatchHiddenArrival);
    ForceState(_hidingState.State());
}

std::vector<ActorStateBinding> PanelActor::PrepareBindings(const Ref<IScriptableObjectPool>& pool) {
    InitializeSubStates(pool, _initializeState, _visibleState, _hiddenState, _showingState,
                        _hidingState, _immediateHidingState, _immediateShowingState);
    std::vector<ActorStateBinding> bindings;
    const auto bind = [&](const StateField& from, const StateField& to) {
        bindings.push_back(ActorStateBinding::OnFinish(from.State(), to.State()));
    };
    bind(_initializeState, _hiddenState);
    bind(_showingState, _visibleState);
    bind(_hidingState, _hiddenState);
    bind(_immediateHidingState, _hiddenState);
    bind(_immediateShowingState, _visibleState);
    // The hook runs last, so an override receives the five bindings above and can extend them.
    OnPrepareRootStateMachineBindings(bindings);
    return bindings;
}

void PanelActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>&) {
    const auto add = [&](const StateField& from, const StateField& to, auto condition, auto hook) {
        // The conditions are virtual members called through pointers, so a subclass's override is
        // what gets evaluated. An override of the enclosing method that does not call this one
        // loses these transitions.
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
    // Without a current state this is false for every field, so Show and Hide both act then.
    return current && current->RealReference() == field.State();
}

void PanelActor::AnnounceAndForce(const StateField& field) {
    if (CanDebug()) Log::Info("Setting showing state");
    ForceState(field.State());
}

// Each watcher leaves before it reports, where one might expect it to report first: a listener
// that shows (or hides) the panel again as it hears the report then finds no watcher, and has its
// own passage watched and reported in turn.
void PanelActor::WatchVisibleArrival(const StateRef&, const StateRef& to,
                                     const Ref<IActorStateTransition>&) {
    // The order of the tests matters: the switch into the showing state fails the first and leaves
    // the watcher in place, while the later switch into visible passes it, removes the watcher and
    // reports.
    if (to->RealReference() == _visibleState.State() && StopWatchingVisible()) CheckoutBegin();
}

void PanelActor::WatchHiddenArrival(const StateRef&, const StateRef& to,
                                    const Ref<IActorStateTransition>&) {
    if (to->RealReference() == _hiddenState.State() && StopWatchingHidden()) CheckoutStop();
}

bool PanelActor::StopWatchingVisible() {
    if (!std::exchange(_isTrackingForActiveAfterBeginning, false)) return false;
    _rootStateMachine.onStateTransition.Remove(this, &PanelActor::WatchVisibleArrival);
    return true;
}

bool PanelActor::StopWatchingHidden() {
    if (!std::exchange(_isTrackingForInactiveAfterStopping, false)) return false;
    _rootStateMachine.onStateTransition.Remove(this, &PanelActor::WatchHiddenArrival);
    return true;
}

}  // namespace QZ::Game
