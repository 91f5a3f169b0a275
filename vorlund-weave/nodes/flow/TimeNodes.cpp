#include "vorlund-weave/nodes/flow/TimeNodes.h"

#include "vorlund-core/foundation/time/TimeControl.h"

namespace QZ::Vorlund::Weave {

void WaitForCondition::Describe(TypeBuilder<WaitForCondition> type) {
    type.Base<FlowControlNode>()
        .Attribute(NodeMenu{
            .category = "Vorlund/Flow Control",
            .name = "Wait For Condition",
            .description = "Stops the flow until expected value and condition value is equal."})
        .Attribute(ContextDefinedInputs{});
}

void WaitForCondition::RegisterPorts() {
    _condition = AddValueInput<bool>("Condition");
    _expected = AddValueInput<bool>("Expected");
    _outStart = AddFlowOutput("Out Start");
    _outFinished = AddFlowOutput("Out Finished");
    AddFlowInput("In", &WaitForCondition::In);
}

void WaitForCondition::In(Flow flow) {
    _outStart->Fire(flow);
    StopRoutine(_routine);
    if (IsMet()) return _outFinished->Fire(flow);
    // A wait that ends in its first step has already let go of itself, and may have begun another.
    if (const Ref<RunningRoutine> started = StartRoutine(this, FinishWhenMet())) _routine = started;
}

Routine WaitForCondition::FinishWhenMet() {
    // The first look is at once, inside the flow that began the wait; then one each frame.
    for (bool met = false;;) {
        if (!RunFlow([&](Flow) { met = IsMet(); })) co_return;
        if (met) break;
        co_await NextFrame{};
    }
    _routine = nullptr;
    _outFinished->FireNew();
}

void SetTimeScale::Describe(TypeBuilder<SetTimeScale> type) {
    type.Base<InjectedInOutFlowNode>()
        .Attribute(NodeMenu{"Vorlund/Time"})
        .Inject(&SetTimeScale::_timeControl);
}

void SetTimeScale::RegisterPorts() {
    InjectedInOutFlowNode::RegisterPorts();
    _timeScale = AddValueInput<float>("Time Scale");
}

void SetTimeScale::In(Flow flow) {
    _timeControl->SetTimeScale(_timeScale.Value());
    _out->Fire(flow);
}

void TestEventNode::Describe(TypeBuilder<TestEventNode> type) {
    type.Base<EventNode>().Attribute(NodeMenu{"Vorlund/Events", "Test"});
}

}  // namespace QZ::Vorlund::Weave
