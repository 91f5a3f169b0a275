/*
 * Starts a flow when a `TriggerDetectorList` reports an enter or an exit. Each concrete node
 * chooses its event at graph start through `Hear`, and the base supplies the ports and the
 * detector list parameter. The first and last nodes hand the event straight to `Fire`. The unique
 * nodes go through `OnReported`, which keeps the reported object for an output before it fires.
 */
#include "vorlund-weave/nodes/detection/TriggerDetectorListNodes.h"

#include <cctype>

namespace QZ::Vorlund::Weave {

void TriggerDetectorListNode::Describe(TypeBuilder<TriggerDetectorListNode> type) {
    type.Base<EventNode>()
        .Attribute(NodeMenu{"Vorlund/Detection"})
        .Field("TriggerDetectorList", &TriggerDetectorListNode::_list);
}

void TriggerDetectorListNode::RegisterPorts() {
    _outInvoked = AddFlowOutput("Out Invoked");
    // The lambda asks the detector list each time it is called, so the result is not a snapshot
    // from the moment of the event. Nor is the parameter read while the ports are being made.
    AddValueOutput<SharedList<Ref<GameObject>>>(
        "Detected Objects", [this] { return _list.Value()->DetectedObjectList(); });
}

void TriggerDetectorListFirstEnter::Describe(TypeBuilder<TriggerDetectorListFirstEnter> type) {
    type.Base<TriggerDetectorListNode>().Attribute(
        NodeMenu{.name = "Trigger Detector List - First Enter"});
}

void TriggerDetectorListFirstEnter::OnGraphStarted() {
    Hear(&TriggerDetectorList::onFirstEnter, {this, &TriggerDetectorListFirstEnter::Fire});
}

void TriggerDetectorListLastExit::Describe(TypeBuilder<TriggerDetectorListLastExit> type) {
    type.Base<TriggerDetectorListNode>().Attribute(
        NodeMenu{.name = "Trigger Detector List - Last Exit"});
}

void TriggerDetectorListLastExit::OnGraphStarted() {
    Hear(&TriggerDetectorList::onLastExit, {this, &TriggerDetectorListLastExit::Fire});
}

std::string TriggerDetectorListUniqueNode::Title() const {
    std::string title = EventNode::Title() + "\n[" + _list.ToString() + "]";
    // Changes the string in place, the parameter's text included: "Enter\n[Door]" becomes
    // "ENTER\n[DOOR]". The `unsigned char` matters, since `std::toupper` is undefined for a
    // negative `char` other than EOF.
    std::ranges::transform(title, title.begin(), [](unsigned char c) { return std::toupper(c); });
    return title;
}

// The caller names the object's port. The base call puts the shared ports before it.
void TriggerDetectorListUniqueNode::AddPorts(std::string objectOutput) {
    TriggerDetectorListNode::RegisterPorts();
    AddLatchedOutput(std::move(objectOutput), _gameObject);
}

void TriggerDetectorListUniqueNode::OnReported(const Ref<GameObject>& gameObject) {
    // Stored before `Fire`, so that the flow finds this event's object at the output and not the
    // previous one.
    _gameObject = gameObject;
    Fire();
}

void TriggerDetectorListUniqueEnter::Describe(TypeBuilder<TriggerDetectorListUniqueEnter> type) {
    type.Base<TriggerDetectorListUniqueNode>().Attribute(
        NodeMenu{.name = "Trigger Detector List - Unique Enter"});
}

void TriggerDetectorListUniqueEnter::OnGraphStarted() {
    // `OnReported` is the handler here, not `Fire`, because this event brings an object that has
    // to be latched.
    Hear(&TriggerDetectorList::onUniqueEnter, {this, &TriggerDetectorListUniqueEnter::OnReported});
}

void TriggerDetectorListUniqueExit::Describe(TypeBuilder<TriggerDetectorListUniqueExit> type) {
    type.Base<TriggerDetectorListUniqueNode>().Attribute(
        NodeMenu{.name = "Trigger Detector List - Unique Exit"});
}

void TriggerDetectorListUniqueExit::OnGraphStarted() {
    Hear(&TriggerDetectorList::onUniqueExit, {this, &TriggerDetectorListUniqueExit::OnReported});
}

}  // namespace QZ::Vorlund::Weave
