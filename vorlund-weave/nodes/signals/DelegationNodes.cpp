/*
 * Starts or cancels a delegation from a flow, and turns its completion or cancellation into a new
 * flow. The listeners share one OnGraphStarted, which asks the derived class through Outcome which
 * event to subscribe to.
 */
#include "vorlund-weave/nodes/signals/DelegationNodes.h"

namespace QZ::Vorlund::Weave {

void StartDelegationNode::Describe(TypeBuilder<StartDelegationNode> type) {
    type.Base<DelegationNode>().Attribute(
        NodeMenu{"Vorlund/Delegation", "Start Event Delegation", "77ff55"});
}

void StartDelegationNode::In(Flow flow) {
    _eventDelegation.Value()->Start();
    _out->Fire(flow);
}

void CancelDelegationNode::Describe(TypeBuilder<CancelDelegationNode> type) {
    type.Base<DelegationNode>().Attribute(
        NodeMenu{"Vorlund/Delegation", "Cancel Event Delegation", "77ff55"});
}

void CancelDelegationNode::In(Flow flow) {
    _eventDelegation.Value()->Cancel();
    _out->Fire(flow);
}

void DelegationListenerNode::OnGraphStarted() {
    // The container is asked once per graph start, and the subscription belongs to the delegation
    // it returns at that moment.
    const Shared<EventDelegation<>> delegation = _eventDelegation.Value()->GetEventDelegation();
    // Outcome has to return a reference into this same delegation, as the handler is attached to
    // the event it yields.
    _whileRunning.Add(delegation, Outcome(*delegation), {this, &DelegationListenerNode::OnInvoked});
}

void DelegationCompletedListenerNode::Describe(TypeBuilder<DelegationCompletedListenerNode> type) {
    type.Base<DelegationListenerNode>().Attribute(
        NodeMenu{.name = "On Delegation Completed", .color = "ff22dd"});
}

void DelegationCancelledListenerNode::Describe(TypeBuilder<DelegationCancelledListenerNode> type) {
    type.Base<DelegationListenerNode>().Attribute(
        NodeMenu{.name = "On Delegation Cancelled", .color = "ff22dd"});
}

}  // namespace QZ::Vorlund::Weave
