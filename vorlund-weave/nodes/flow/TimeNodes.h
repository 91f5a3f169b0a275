/*
 * Nodes that hold a flow until two booleans agree, set the time scale through an injected control,
 * or offer a bare event output.
 */
#pragma once

#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Core {
class ITimeControl;
}

namespace QZ::Vorlund::Weave {

/// Looks again at once, then once a frame. A second flow starts the wait over.
class WaitForCondition : public FlowControlNode {
public:
    static void Describe(TypeBuilder<WaitForCondition> type);

private:
    void RegisterPorts() override;
    void In(Flow flow);
    bool IsMet() const { return _condition.Value() == _expected.Value(); }
    Routine FinishWhenMet();

    Input<bool> _condition;
    Input<bool> _expected;
    FlowOutput* _outStart = nullptr;
    FlowOutput* _outFinished = nullptr;
    // The wait in progress. `FinishWhenMet` clears it before firing "Out Finished", so a flow that
    // leads from there back to `In` does not stop the routine that is still firing.
    Ref<RunningRoutine> _routine;
};

class SetTimeScale : public InjectedInOutFlowNode {
public:
    static void Describe(TypeBuilder<SetTimeScale> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    Ref<ITimeControl> _timeControl;
    Input<float> _timeScale;
};

/// Never fires.
class TestEventNode : public EventNode {
public:
    static void Describe(TypeBuilder<TestEventNode> type);

    FlowOutput* Out = nullptr;

private:
    void RegisterPorts() override { Out = AddFlowOutput("Out"); }
};

}  // namespace QZ::Vorlund::Weave
