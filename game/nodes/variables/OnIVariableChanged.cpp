#include "game/nodes/variables/OnIVariableChanged.h"

namespace QZ::Game {

void OnIVariableChanged::Describe(TypeBuilder<OnIVariableChanged> type) {
    type.Base<FlowNode>()
        .Attribute(NodeMenu{.category = "Vorlund/Variables",
                            .name = "On IVariable Changed",
                            .description = "Tracks variable change"})
        .Attribute(GenericDefinition{});
}

void OnIVariableChanged::RegisterPorts() {
    _variable = AddValueInput<Var<>>("IVariable").Of(TypeArgument());
    AddValueOutput("IVariable Value", TypeArgument(),
                   [this] { return _variable.Value()->BoxedValue(); });
    AddFlowInput("Start Listen", &OnIVariableChanged::StartListen);
    AddFlowInput("Stop Listen", &OnIVariableChanged::StopListen);
    _outStartListen = AddFlowOutput("Out Start Listen");
    _outStopListen = AddFlowOutput("Out Stop Listen");
    _outChanged = AddFlowOutput("Out Changed");
}

void OnIVariableChanged::OnGraphStarted() {
    if (std::exchange(_wasRegistered, false)) Subscribe();
}

void OnIVariableChanged::OnGraphStopped() {
    if (_isRegistered) _wasRegistered = true;
    Unsubscribe();
}

void OnIVariableChanged::StartListen(Flow flow) {
    if (_isRegistered) return;
    Subscribe();
    _outStartListen->Fire(flow);
}

void OnIVariableChanged::StopListen(Flow flow) {
    if (!_isRegistered) return;
    Unsubscribe();
    _outStopListen->Fire(flow);
}

void OnIVariableChanged::Subscribe() {
    if (_isRegistered) return;
    _variable.Value()->Watch(_subscriptions, {this, &OnIVariableChanged::OnChanged});
    _isRegistered = true;
}

void OnIVariableChanged::Unsubscribe() {
    // One might expect the node to leave the variable that "IVariable" gives now. It leaves the one
    // that it joined, so that no variable goes on starting flows once it has stopped listening.
    _subscriptions.Clear();
    _isRegistered = false;
}

}  // namespace QZ::Game
