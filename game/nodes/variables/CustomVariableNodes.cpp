#include "game/nodes/variables/CustomVariableNodes.h"

namespace QZ::Game {

void CustomVariableNode::Describe(TypeBuilder<CustomVariableNode> type) {
    type.Base<FlowNode>().Attribute(
        NodeMenu{.category = "Vorlund/CustomVariables", .color = "00ff00"});
}

void CustomVariableNode::RegisterPorts() {
    _variableBlackboard = AddValueInput<Ref<IVariableBlackboard>>("IVariableBlackboard");
    _key = {AddValueInput("Key", _keyType)};
    AddValueOutput<Var<>>("Variable", [this] { return Variable(); })->argument = _valueType;
    AddValueOutput("Value", _valueType, [this] { return Variable()->BoxedValue(); });
}

std::string CustomVariableNode::TitleFor(std::string_view verb) const {
    const KeyRef key = _key.Value();
    return fmt::format("{} [{}]{}", verb, _valueType.Name(),
                       key ? "\n[" + key->StringID() + "]" : "");
}

Var<> CustomVariableNode::Variable() const {
    return _variableBlackboard.Value()->GetAs(_key.Value(), _valueType).Boxed();
}

void CustomVariableSetterNode::Describe(TypeBuilder<CustomVariableSetterNode> type) {
    type.Base<CustomVariableNode>().Attribute(NodeMenu{.color = "ff0000"});
}

void CustomVariableSetterNode::RegisterPorts() {
    _outSetValue = AddFlowOutput("Out Set Value");
    _outSetVariable = AddFlowOutput("Out Set Variable");
    _outSetOrCreate = AddFlowOutput("Out Set Or Create");
    _setValue = AddValueInput("Value Set", _valueType);
    _setVariable = AddValueInput<Var<>>("Variable Set").Of(_valueType);
    AddFlowInput("Set Value", &CustomVariableSetterNode::SetValue);
    AddFlowInput("Set Variable", &CustomVariableSetterNode::SetVariable);
    AddFlowInput("Set Or Create", &CustomVariableSetterNode::SetOrCreate);
    CustomVariableNode::RegisterPorts();
}

void CustomVariableSetterNode::SetValue(Flow flow) {
    Variable()->SetTracedValue(_setValue->Value());
    _outSetValue->Fire(flow);
}

void CustomVariableSetterNode::SetVariable(Flow flow) {
    const Var<> variable = VariableView(_setVariable.Value(), _valueType).Boxed();
    // One might expect the key to take whatever "Variable Set" gives. Nothing, or a variable of
    // another type, would leave the key without a variable that its readers can use: refused.
    if (!variable)
        throw NullReferenceError("Variable Set gives no variable of " + _valueType.Name());
    _variableBlackboard.Value()->ReplaceOrCreateAdd(_key.Value(), variable);
    _outSetVariable->Fire(flow);
}

void CustomVariableSetterNode::SetOrCreate(Flow flow) {
    // Unlike "Set Value", this raises no change event, except on a graph's blackboard: a graph's
    // variable tells its listeners of every boxed write that changes it, and this is one.
    _variableBlackboard.Value()->SetValueOrCreateNewAndSet(_key.Value(), _setValue->Value());
    _outSetOrCreate->Fire(flow);
}

}  // namespace QZ::Game
