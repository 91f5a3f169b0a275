/*
 * Lets tasks act as graph nodes: an action's success picks the flow output, and a condition is
 * asked anew at each read of "Result".
 */
#include "engine/graph/nodes/TaskNodes.h"

namespace QZ::Vorlund::Engine {

void RunAction::Describe(TypeBuilder<RunAction> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{"Tasks"}).Field("task", &RunAction::_task);
}

void RunAction::RegisterPorts() {
    // Refused here, since In goes on to use the task without a test.
    if (!_task) throw std::invalid_argument("this node needs a \"task\"");
    AddFlowInput("In", &RunAction::In);
    _success = AddFlowOutput("Success");
    _failure = AddFlowOutput("Failure");
}

void CheckCondition::Describe(TypeBuilder<CheckCondition> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{"Tasks"}).Field("task", &CheckCondition::_task);
}

void CheckCondition::RegisterPorts() {
    if (!_task) throw std::invalid_argument("this node needs a \"task\"");
    AddValueOutput<bool>("Result", [this] { return _task->OnCheck(); });
}

}  // namespace QZ::Vorlund::Engine
