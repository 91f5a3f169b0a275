/*
 * Subscribes a node to one detector event when the graph starts, and turns each reported collider
 * into a stored value and a new flow. The derived enter and exit nodes add only menu names here,
 * since their event is chosen on construction. A separate node compares a collider's tag with a
 * required one.
 */
#include "vorlund-weave/nodes/detection/TriggerDetectorNodes.h"

#include "engine/physics/Collider.h"

namespace QZ::Vorlund::Weave {

void TriggerDetectorNode::Describe(TypeBuilder<TriggerDetectorNode> type) {
    type.Base<EventNode>()
        .Attribute(NodeMenu{"Vorlund/Detection"})
        .Field("TriggerDetector", &TriggerDetectorNode::_detector);
}

void TriggerDetectorNode::RegisterPorts() {
    _outInvoked = AddFlowOutput("Out Invoked");
    // The output is tied to the `_collider` member, which `OnReported` refreshes.
    AddLatchedOutput("Detected Objects", _collider);
}

void TriggerDetectorNode::OnGraphStarted() {
    const Ref<TriggerDetector> detector = _detector.Value();
    // `_event` points to a member, not to an object, so it is applied to the detector that the
    // parameter gives at this start.
    _whileRunning.Add(detector, *detector.*_event, {this, &TriggerDetectorNode::OnReported});
}

void TriggerDetectorNode::OnReported(const Ref<Collider>& collider) {
    // Stored before the flow starts, so that nodes run by that flow read this collider and not the
    // previous one.
    _collider = collider;
    _outInvoked->FireNew();
}

void TriggerDetectorEnter::Describe(TypeBuilder<TriggerDetectorEnter> type) {
    type.Base<TriggerDetectorNode>().Attribute(NodeMenu{.name = "Trigger Detector - Enter"});
}

void TriggerDetectorExit::Describe(TypeBuilder<TriggerDetectorExit> type) {
    type.Base<TriggerDetectorNode>().Attribute(NodeMenu{.name = "Trigger Detector - Exit"});
}

void CompareColliderTagNode::Describe(TypeBuilder<CompareColliderTagNode> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{"Vorlund/Checks/Compare", "Compare Collider Tag"});
}

void CompareColliderTagNode::RegisterPorts() {
    _collider = AddValueInput<Ref<Collider>>("Collider");
    _requiredTag = AddValueInput<std::string>("Required Tag");
    AddValueOutput<bool>("Is Matching", [this] {
        return _collider.Value()->GetGameObject()->Tag() == _requiredTag.Value();
    });
}

}  // namespace QZ::Vorlund::Weave
