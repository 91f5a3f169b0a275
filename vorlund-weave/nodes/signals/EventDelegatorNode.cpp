#include "vorlund-weave/nodes/signals/EventDelegatorNode.h"

namespace QZ::Vorlund::Weave {

void EventDelegatorNode::Describe(TypeBuilder<EventDelegatorNode> type) {
    type.Base<DelegationNode>().Attribute(NodeMenu{.name = "Event Delegator", .color = "ff22dd"});
}

void EventDelegatorNode::RegisterPorts() {
    _delegationInput = AddValueInput<bool>("Delegation Input");
    AddFlowInput("Register", &EventDelegatorNode::Register);
    AddFlowInput("Unregister", &EventDelegatorNode::Unregister);
    AddFlowInput("Update Delegation", &EventDelegatorNode::UpdateDelegation);
    _out = AddFlowOutput("Out Updated");
    _outBegin = AddFlowOutput("Out Begin");
    _outComplete = AddFlowOutput("Out Complete");
    _outCancelled = AddFlowOutput("Out Cancelled");
}

void EventDelegatorNode::OnGraphStarted() {
    if (_isRegistered) Join();
}

void EventDelegatorNode::Register(Flow) {
    if (_isRegistered) return;
    Join();
    _isRegistered = true;
}

void EventDelegatorNode::Unregister(Flow) {
    if (std::exchange(_isRegistered, false)) Leave();
}

void EventDelegatorNode::UpdateDelegation(Flow flow) {
    const Ref<EventDelegationContainer<>> container = _eventDelegation.Value();
    if (container->IsDelegating()) {
        // A report makes a participant even of a node that never registered. One might expect such
        // a node to stay one when its graph stops, as it never asked to take part; but a stopped
        // graph can report no more and would hold the delegation back, so it leaves with the rest.
        if (!_joinedDelegation) _joinedDelegation = container->GetEventDelegation();
        container->UpdateDelegation(this, _delegationInput.Value());
    }
    _out->Fire(flow);
}

void EventDelegatorNode::Join() {
    if (_joinedDelegation) return;
    _joinedDelegation = _eventDelegation.Value()->GetEventDelegation();
    _joinedDelegation->Register(this);
}

void EventDelegatorNode::Leave() {
    if (const auto delegation = std::exchange(_joinedDelegation, {})) delegation->Unregister(this);
}

}  // namespace QZ::Vorlund::Weave
