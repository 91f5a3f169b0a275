/*
 * Names the types of ports, starts new flows at an output, and computes a value output into a
 * buffer that the port owns.
 */
#include "engine/graph/Ports.h"

#include "engine/graph/FlowNode.h"

namespace QZ::Vorlund::Engine {

std::string Port::TypeName() const {
    if (!argument) return type.Name();
    // With the argument float, "List<Any>" becomes "List<float>"; a name without "<" is kept
    // whole.
    return type.Name().substr(0, type.Name().find('<')) + "<" + argument.Name() + ">";
}

void FlowOutput::FireNew() const {
    node.RunFlow([this](Flow flow) { Fire(flow); });
}

ValueOutput::ValueOutput(FlowNode& owner, std::string portName, Type valueType, Getter getter)
    : Port(owner, PortKind::ValueOutput, std::move(portName), valueType),
      _getter(std::move(getter)),
      _value(valueType, nullptr) {}

const Any& ValueOutput::Read() {
    Flow().Visit(node, [&] { _getter(_value); });
    return _value;
}

}  // namespace QZ::Vorlund::Engine
