/*
 * Ties the running of a flow script graph to a state: it starts on entry and stops on exit. One
 * state holds its controller as a field, while the other looks it up through a variable key at
 * each entry and keeps the variable for the exit.
 */
#include "vorlund-weave/hosting/FlowControllerStates.h"

namespace QZ::Vorlund::Weave {

void FlowControllerState::Describe(TypeBuilder<FlowControllerState> type) {
    type.Base<MonoStateComponent>().Field("_flowScriptController",
                                          &FlowControllerState::_flowScriptController);
}

void FlowControllerState::OnExit() {
    if (_flowScriptController) _flowScriptController->StopGraph();
}

void ActivationFlowScriptControllerState::Describe(
    TypeBuilder<ActivationFlowScriptControllerState> type) {
    type.Base<MonoStateComponent>().Field(
        "_flowScriptControllerCVK", &ActivationFlowScriptControllerState::_flowScriptControllerCVK);
}

void ActivationFlowScriptControllerState::OnEnter() {
    _flowScriptController = _flowScriptControllerCVK->Get(GetVariableBlackboard());
    _flowScriptController->Value()->StartGraph();
}

void ActivationFlowScriptControllerState::OnExit() {
    // Unset until the first entry.
    if (!_flowScriptController) return;
    // Reads the variable anew, so this stops the controller that it holds at exit.
    if (const auto controller = _flowScriptController->Value()) controller->StopGraph();
}

}  // namespace QZ::Vorlund::Weave
