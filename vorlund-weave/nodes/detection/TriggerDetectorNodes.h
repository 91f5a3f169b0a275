/*
 * Event nodes for a single trigger detector, and a node that checks a collider's tag. The detector
 * base takes a pointer to an event member on construction, so enter and exit differ only in the
 * event they pass up.
 */
#pragma once

#include "engine/graph/FlowNode.h"
#include "vorlund-core/sensing/TriggerDetector.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// Fires for each collider that one event of a detector reports, while its graph runs.
class TriggerDetectorNode : public EventNode {
public:
    static void Describe(TypeBuilder<TriggerDetectorNode> type);
    std::string Title() const override {
        // Puts the detector on a second line, as in "Title\n[detector]", so that nodes of one kind
        // can be told apart.
        return EventNode::Title() + "\n[" + _detector.ToString() + "]";
    }

protected:
    using DetectorEvent = Event<const Ref<Collider>&> BaseTriggerDetector::*;

    explicit TriggerDetectorNode(DetectorEvent event) : _event(event) {}

private:
    void RegisterPorts() override;
    void OnGraphStarted() override;
    void OnReported(const Ref<Collider>& collider);

    // Fixed for the node's life; it names which event to hear, and the detector is supplied only
    // when the graph starts.
    const DetectorEvent _event;
    Parameter<Ref<TriggerDetector>> _detector;
    FlowOutput* _outInvoked = nullptr;
    Ref<Collider> _collider;
};

class TriggerDetectorEnter : public TriggerDetectorNode {
public:
    static void Describe(TypeBuilder<TriggerDetectorEnter> type);
    // The events must be declared in `BaseTriggerDetector`: a pointer to a member that
    // `TriggerDetector` itself declared would not convert to `DetectorEvent`.
    TriggerDetectorEnter() : TriggerDetectorNode(&TriggerDetector::onTriggerEnter) {}
};

class TriggerDetectorExit : public TriggerDetectorNode {
public:
    static void Describe(TypeBuilder<TriggerDetectorExit> type);
    TriggerDetectorExit() : TriggerDetectorNode(&TriggerDetector::onTriggerExit) {}
};

class CompareColliderTagNode : public FlowNode {
public:
    static void Describe(TypeBuilder<CompareColliderTagNode> type);

private:
    void RegisterPorts() override;

    Input<Ref<Collider>> _collider;
    Input<std::string> _requiredTag;
};

}  // namespace QZ::Vorlund::Weave
