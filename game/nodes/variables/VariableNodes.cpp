/*
 * Graph nodes that write to, cast or look up variable objects whose type is the node's type
 * argument. One node writes a value into the variable it is handed. The others share
 * LatchedVariableNode, whose In asks the subclass's Find for a variable, stores it and fires on,
 * so the output gives that same variable until the next flow arrives.
 */
#include "game/nodes/variables/VariableNodes.h"

namespace QZ::Game {

void SetIVariableValueExact::Describe(TypeBuilder<SetIVariableValueExact> type) {
    type.Base<InOutFlowNode>()
        .Attribute(NodeMenu{.category = "Vorlund/Variables",
                            .name = "Set IVariable Value",
                            .description = "Sets variable value"})
        .Attribute(GenericDefinition{});
}

void SetIVariableValueExact::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _variable = AddValueInput<Var<>>("IVariable").Of(TypeArgument());
    _value = AddValueInput("Value", TypeArgument());
    // Reads through the input whenever it is asked, so it gives the variable's present value and
    // not one kept by In.
    AddValueOutput("IVariable Value", TypeArgument(),
                   [this] { return _variable.Value()->BoxedValue(); });
}

void SetIVariableValueExact::In(Flow flow) {
    _variable.Value()->SetTracedValue(_value->Value());
    _out->Fire(flow);
}

void LatchedVariableNode::Describe(TypeBuilder<LatchedVariableNode> type) {
    type.Base<InOutFlowNode>().Attribute(GenericDefinition{});
}

void LatchedVariableNode::AddLastPorts(std::string keyInput) {
    _key = AddValueInput<KeyRef>(std::move(keyInput)).Of(TypeArgument());
    AddLatchedOutput("Variable", _variable)->argument = TypeArgument();
}

void LatchedVariableNode::In(Flow flow) {
    // Stored before the fire, so that nodes further down the flow read this variable. If Find
    // throws, the earlier variable stays and nothing fires.
    _variable = Find().Boxed();
    _out->Fire(flow);
}

void CastVariable::Describe(TypeBuilder<CastVariable> type) {
    type.Base<LatchedVariableNode>().Attribute(
        NodeMenu{.category = "Vorlund/Variables",
                 .name = "Cast Variable",
                 .description = "Casts boxed variable to a typed one."});
}

void CastVariable::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _variableBoxed = AddValueInput<Var<>>("IVariable Boxed");
    AddLastPorts("Casted Key");
}

VariableView CastVariable::Find() const {
    const KeyRef key = _key.Value();
    const Var<> variable = _variableBoxed.Value();
    // The key is only tested for presence; the type of the view comes from TypeArgument().
    if (!key) throw NullReferenceError("Casted Key gives no key");
    return {variable, TypeArgument()};
}

void GetActorVariableOfType::Describe(TypeBuilder<GetActorVariableOfType> type) {
    type.Base<LatchedVariableNode>().Attribute(NodeMenu{"Vorlund/Actor", "Get Actor Variable"});
}

void GetActorVariableOfType::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _actor = AddValueInput<Ref<IActor>>("IActor");
    AddLastPorts("Key");
}

VariableView GetActorVariableOfType::Find() const {
    return _actor.Value()->GetVariableBlackboard()->GetAs(_key.Value(), TypeArgument());
}

}  // namespace QZ::Game
