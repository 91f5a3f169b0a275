/*
 * Connects a graph's tasks with event signals and delegations held in containers. The actions
 * raise or start theirs and end at once, without waiting for an outcome. The conditions share one
 * latch: enabling clears it and subscribes it, each subclass only choosing the event, and
 * disabling drops the subscription.
 */
#include "vorlund-weave/tasks/SignalTasks.h"

namespace QZ::Vorlund::Weave {

namespace {

// Lets a task whose parameter is still empty show a readable name, as in "Raise Event Signal".
std::string TextOr(const Parameter<>& parameter, const char* otherwise) {
    return parameter.IsEmpty() ? otherwise : parameter.ToString();
}

}  // namespace

void RaiseEventSignalAction::Describe(TypeBuilder<RaiseEventSignalAction> type) {
    type.Base<ActionTask>().Field("_eventSignal", &RaiseEventSignalAction::_eventSignal);
}

std::string RaiseEventSignalAction::Info() const {
    return "Raise " + TextOr(_eventSignal, "Event Signal");
}

void RaiseEventSignalAction::OnExecute() {
    _eventSignal.Value()->Raise();
    EndAction(true);
}

void StartEventDelegationAction::Describe(TypeBuilder<StartEventDelegationAction> type) {
    type.Base<ActionTask>().Field("_eventDelegation",
                                  &StartEventDelegationAction::_eventDelegation);
}

std::string StartEventDelegationAction::Info() const {
    return "Start " + TextOr(_eventDelegation, "Event Delegation");
}

void StartEventDelegationAction::OnExecute() {
    _eventDelegation.Value()->Start();
    EndAction(true);
}

void LatchingCondition::OnEnable() {
    // Cleared before subscribing: an event that fires while Subscribe runs then still counts,
    // whereas the other order would wipe it out.
    _hasHappened = false;
    Subscribe(_subscriptions, {this, &LatchingCondition::Latch});
}

void EventSignalCondition::Describe(TypeBuilder<EventSignalCondition> type) {
    type.Base<LatchingCondition>().Field("_eventSignal", &EventSignalCondition::_eventSignal);
}

std::string EventSignalCondition::Info() const {
    return "Raise " + TextOr(_eventSignal, "Event Signal");
}

void EventSignalCondition::Subscribe(Subscriptions& subscriptions, const Listener<>& latch) {
    // The parameter is read when the condition is enabled, so a new value counts only from the
    // next enabling.
    _eventSignal.Value()->Subscribe(subscriptions, latch);
}

void EventDelegationCompleteCondition::Describe(
    TypeBuilder<EventDelegationCompleteCondition> type) {
    type.Base<LatchingCondition>().Field("_eventDelegation",
                                         &EventDelegationCompleteCondition::_eventDelegation);
}

std::string EventDelegationCompleteCondition::Info() const {
    return "Complete " + TextOr(_eventDelegation, "Event Delegation");
}

void EventDelegationCompleteCondition::Subscribe(Subscriptions& subscriptions,
                                                 const Listener<>& latch) {
    // Fetched anew at each enabling, so the condition listens to the delegation that the container
    // gives at that moment.
    const Shared<EventDelegation<>> delegation = _eventDelegation.Value()->GetEventDelegation();
    subscriptions.Add(delegation, delegation->onComplete, latch);
}

void EventDelegationCancelledCondition::Describe(
    TypeBuilder<EventDelegationCancelledCondition> type) {
    type.Base<LatchingCondition>().Field("_eventDelegation",
                                         &EventDelegationCancelledCondition::_eventDelegation);
}

std::string EventDelegationCancelledCondition::Info() const {
    // Unlike the other Info texts, this one shows the container's own name, so a container called
    // Door gives "Cancelled Door". The check covers a parameter with no container.
    const Ref<EventDelegationContainer<>> container = _eventDelegation.Value();
    return "Cancelled " + (container ? container->Name() : "Event Delegation");
}

void EventDelegationCancelledCondition::Subscribe(Subscriptions& subscriptions,
                                                  const Listener<>& latch) {
    const Shared<EventDelegation<>> delegation = _eventDelegation.Value()->GetEventDelegation();
    subscriptions.Add(delegation, delegation->onCanceled, latch);
}

}  // namespace QZ::Vorlund::Weave
