#pragma once

#include "engine/graph/FlowNode.h"

namespace QZ::Vorlund::Engine {

/// Fires each time its graph starts.
class OnStart : public EventNode {
    void RegisterPorts() override { _out = AddFlowOutput("Out"); }
    void OnGraphReady() override { _out->FireNew(); }

    FlowOutput* _out = nullptr;
};

/// Passes the flow on: a run of steps that several outputs can lead to.
class Sequence : public FlowControlNode {
    void RegisterPorts() override;
    void In(Flow flow) { _out->Fire(flow); }

    FlowOutput* _out = nullptr;
};

class Branch : public FlowControlNode {
    void RegisterPorts() override;
    void In(Flow flow) { (_condition.Value() ? _true : _false)->Fire(flow); }

    Input<bool> _condition;
    FlowOutput* _true = nullptr;
    FlowOutput* _false = nullptr;
};

/// Goes on after some scaled time, and no sooner than the next frame. A second flow starts the
/// wait over, and a stop of the graph cancels it.
class Wait : public FlowControlNode {
    void RegisterPorts() override;
    void OnGraphStopped() override { StopRoutine(_routine); }
    void In(Flow flow);
    void Cancel(Flow) { StopRoutine(_routine); }
    Routine FireAfter(float seconds);

    Input<float> _seconds;
    FlowOutput* _out = nullptr;
    Ref<RunningRoutine> _routine;
};

}  // namespace QZ::Vorlund::Engine
