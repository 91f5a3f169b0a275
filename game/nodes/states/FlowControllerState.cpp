/*
 * Stops the flow script controller's graph when the state is left; with no controller set, leaving
 * it does nothing.
 */
#include "game/nodes/states/FlowControllerState.h"

namespace QZ::Game {

void FlowControllerState::Describe(TypeBuilder<FlowControllerState> type) {
    type.Base<MonoStateComponent>().Field("_flowScriptController",
                                          &FlowControllerState::_flowScriptController);
}

void FlowControllerState::OnExit() {
    if (_flowScriptController) _flowScriptController->StopGraph();
}

}  // namespace QZ::Game
