/*
 * Builds and searches a node's ports, and names the node for menus and logs. The `Add` methods all
 * end in `AddPort`, which hands ownership to the node and returns a plain pointer.
 */
#include "engine/graph/FlowNode.h"

#include "engine/graph/Graph.h"

namespace QZ::Vorlund::Engine {

std::string FlowNode::Title() const {
    return std::string(NodeMenu::Of(GetType()).name);
}

std::string FlowNode::LogLabel() const {
    return fmt::format("graph {}, node {} ({})", _graph->Name(), _id, GetType().Name());
}

Port* FlowNode::FindPort(PortKind kind, std::string_view name) const {
    // Kind and name must both match, so an input and an output may share a name.
    for (const std::unique_ptr<Port>& port : _ports) {
        if (port->kind == kind && port->name == name) return port.get();
    }
    return nullptr;
}

template <class P, class... Args>
P* FlowNode::AddPort(Args&&... args) {
    // Each port has its own allocation, so the pointers handed out stay valid when the vector
    // grows.
    _ports.push_back(std::make_unique<P>(*this, std::forward<Args>(args)...));
    return static_cast<P*>(_ports.back().get());
}

void FlowNode::AddFlowInput(std::string name, FlowInput::Handler handler) {
    AddPort<FlowInput>(std::move(name), handler);
}

FlowOutput* FlowNode::AddFlowOutput(std::string name) {
    return AddPort<FlowOutput>(std::move(name));
}

ValueInput* FlowNode::AddValueInput(std::string name, Type type) {
    return AddPort<ValueInput>(std::move(name), type);
}

ValueOutput* FlowNode::AddValueOutput(std::string name, Type type, std::function<Any()> getter) {
    return AddOutput(std::move(name), type, [type, getter = std::move(getter)](Any& value) {
        const Any result = getter();
        // A getter that returns nothing yields the type's default, so readers still get a value of
        // the promised type. Anything else is converted, which throws if it does not fit.
        value = result.GetType() ? Converted(result, type) : Any(type, nullptr);
    });
}

ValueOutput* FlowNode::AddOutput(std::string name, Type type, ValueOutput::Getter getter) {
    return AddPort<ValueOutput>(std::move(name), type, std::move(getter));
}

}  // namespace QZ::Vorlund::Engine
