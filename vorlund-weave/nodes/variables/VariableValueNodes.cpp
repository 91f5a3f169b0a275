/*
 * Reads and writes blackboard variables whose type is known only as the node's type argument. The
 * base registers the blackboard and key inputs, and Variable combines them into a boxed variable
 * that the get and set nodes work on.
 */
#include "vorlund-weave/nodes/variables/VariableValueNodes.h"

namespace QZ::Vorlund::Weave {

void CheckKeyInput(const Input<KeyRef>& key, ValueReader& reader) {
    const ValueInput& port = *key.port;
    // A connected port gets its key from another node, so only a key set on the port itself is
    // checked here.
    const KeyRef given = port.source ? nullptr : key.Value();
    // The types must be equal, not just convertible: a float key on an int node is reported. No
    // key at all is accepted.
    if (!given || given->ValueType() == port.node.TypeArgument()) return;
    // Held in a named local so that it outlives the Mistake call below; a temporary would be gone
    // by then.
    const ValueReader::Place place = reader.At(port.name);
    reader.Mistake(fmt::format("expected a key of {}, found {}", port.node.TypeArgument().Name(),
                               KeyText(given)));
}

void IVariableValueNode::Describe(TypeBuilder<IVariableValueNode> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{"Vorlund/Variables"}).Attribute(GenericDefinition{});
}

void IVariableValueNode::RegisterPorts() {
    _blackboard = AddValueInput<Ref<IVariableBlackboard>>("Variable Blackboard");
    _customVariableKey = AddValueInput<KeyRef>("Custom Variable Key").Of(TypeArgument());
}

Var<> IVariableValueNode::Variable() const {
    // Nothing is cached, so a changed blackboard or key takes effect at the next call.
    return _blackboard.Value()->GetAs(_customVariableKey.Value(), TypeArgument()).Boxed();
}

void GetIVariableValue::Describe(TypeBuilder<GetIVariableValue> type) {
    type.Base<IVariableValueNode>().Attribute(
        NodeMenu{.name = "Get IVariable Value", .color = "ff00ff"});
}

void GetIVariableValue::RegisterPorts() {
    IVariableValueNode::RegisterPorts();
    AddValueOutput("Value", TypeArgument(), [this] { return Variable()->BoxedValue(); });
}

void SetIVariableValue::Describe(TypeBuilder<SetIVariableValue> type) {
    type.Base<IVariableValueNode>().Attribute(
        NodeMenu{.name = "Set IVariable Value", .color = "990099"});
}

void SetIVariableValue::RegisterPorts() {
    IVariableValueNode::RegisterPorts();
    _value = AddValueInput("Value", TypeArgument());
    AddFlowInput("Set", &SetIVariableValue::Set);
    _outSet = AddFlowOutput("Out");
}

void SetIVariableValue::Set(Flow flow) {
    Variable()->SetTracedValue(_value->Value());
    // Fires after the write, so nodes further on read the new value.
    _outSet->Fire(flow);
}

}  // namespace QZ::Vorlund::Weave
