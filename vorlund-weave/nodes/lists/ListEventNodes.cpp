#include "vorlund-weave/nodes/lists/ListEventNodes.h"

namespace QZ::Vorlund::Weave {

void ICallbackListEventNode::Describe(TypeBuilder<ICallbackListEventNode> type) {
    type.Base<EventNode>()
        .Attribute(NodeMenu{.category = "Vorlund/IList", .color = "ff5c5c"})
        .Attribute(GenericDefinition{});
}

void ICallbackListEventNode::RegisterPorts() {
    _list = AddValueInput("IList", TypeOf<Any>());
    AddFlowInput("Register", &ICallbackListEventNode::Register);
    AddFlowInput("Unregister", &ICallbackListEventNode::Unregister);
    _outRegister = AddFlowOutput("Out Register");
    _outUnregister = AddFlowOutput("Out Unregister");
    _outInvoked = AddFlowOutput("Out Invoked");
    AddValueOutput("Item", TypeArgument(), [this] { return _item; });
}

void ICallbackListEventNode::OnGraphStarted() {
    if (_isRegistered) HandleRegister();
}

void ICallbackListEventNode::OnGraphStopped() {
    // One might expect a stop that fails for want of a list to leave the node attached. It lets go
    // first, so that a stopped graph starts no flows and the next start attaches it only once.
    EventNode::OnGraphStopped();
    if (_isRegistered) HandleUnregister();
}

void ICallbackListEventNode::Register(Flow flow) {
    if (_isRegistered) return;
    HandleRegister();
    _isRegistered = true;
    _outRegister->Fire(flow);
}

void ICallbackListEventNode::Unregister(Flow flow) {
    if (!_isRegistered) return;
    HandleUnregister();
    _isRegistered = false;
    _outUnregister->Fire(flow);
}

void ICallbackListEventNode::HandleRegister() {
    // One might expect each call to attach once more. A "Register" that arrives while the graph
    // is stopped attaches, and the next start would attach again: so it lets go of what it holds.
    _whileRunning.Clear();
    UntypedList(_list->Value())
        .Watch(_change, _whileRunning, {this, &ICallbackListEventNode::OnListChanged});
}

void ICallbackListEventNode::HandleUnregister() {
    // Leaving needs a list as joining does: without one this throws, and the node stays put.
    const UntypedList given(_list->Value());
    // One might expect the node to leave the list that "IList" gives now. It leaves the one that
    // it joined, so that no list goes on starting flows once "Out Unregister" has fired.
    _whileRunning.Clear();
}

void ICallbackListEventNode::OnListChanged(const Any& item) {
    _item = item;
    _outInvoked->FireNew();
}

void OnAddItemToList::Describe(TypeBuilder<OnAddItemToList> type) {
    type.Base<ICallbackListEventNode>().Attribute(NodeMenu{.name = "IList - On Add Element"});
}

void OnRemoveItemFromList::Describe(TypeBuilder<OnRemoveItemFromList> type) {
    type.Base<ICallbackListEventNode>().Attribute(NodeMenu{.name = "IList - On Remove Element"});
}

}  // namespace QZ::Vorlund::Weave
