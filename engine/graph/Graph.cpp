/*
 * Keeps the nodes of a flow graph and their connections, copies a whole graph for a new owner, and
 * switches it on and off. AddNode appends to the node list, and Connect wires two ports and notes
 * both ends as indices, so the copy constructor can replay the same connections. Start and Stop
 * reach the nodes through their hooks.
 */
#include "engine/graph/Graph.h"

#include "engine/reflect/Copier.h"
#include "engine/scene/RoutineRunner.h"

namespace QZ::Vorlund::Engine {

Graph::Graph(const Graph& original, std::string name, const GraphVariables& variables)
    : _name(std::move(name)) {
    // Nodes and ports are made in the original's order, since input settings and connections are
    // matched by index.
    for (const Shared<FlowNode>& model : original._nodes) {
        FlowNode& node = AddNode(model->GetType(), model->_typeArgument, model->_id);
        Copier().Copy(node.GetType(), dynamic_cast<void*>(&node), model.Block()->value);
        for (const auto& [field, parameter] : ParametersOf(node)) parameter->Bind(variables);
        // Ports come after the fields are copied and bound, as RegisterPorts expects the settings
        // to be in place.
        node.RegisterPorts();
        for (std::size_t i = 0; i < node._ports.size(); ++i) {
            auto* input = dynamic_cast<ValueInput*>(node._ports[i].get());
            if (!input) continue;
            const auto& given = static_cast<const ValueInput&>(*model->_ports.at(i));
            Copier().Copy(TypeOf<Parameter<>>(), &input->setting, &given.setting);
            input->setting.Bind(variables);
        }
    }
    for (const auto& [output, input] : original._connections) Connect(output, input);
}

FlowNode* Graph::FindNode(std::string_view id) const {
    const auto found = std::ranges::find_if(_nodes, [&](auto& node) { return node->_id == id; });
    return found == _nodes.end() ? nullptr : found->Get();
}

void Graph::Start() {
    if (std::exchange(_isRunning, true)) return;
    ++_switchCount;
    if (TellNodes(&FlowNode::OnGraphStarted)) TellNodes(&FlowNode::OnGraphReady);
}

void Graph::Stop() {
    if (!std::exchange(_isRunning, false)) return;
    ++_switchCount;
    TellNodes(&FlowNode::OnGraphStopped);
}

void Graph::StopRoutines() {
    for (const Shared<FlowNode>& node : _nodes) Service<RoutineRunner>().StopAllOf(*node);
}

bool Graph::TellNodes(void (FlowNode::*hook)()) {
    // The count shows a switch that the running flag would hide. If Start makes it 1 and a hook
    // stops and restarts the graph, it is 3 while the flag is true again, so this round ends.
    const int switchCount = _switchCount;
    for (const Shared<FlowNode>& node : _nodes) {
        node->RunFlow([&](Flow) { (*node.*hook)(); });
        if (_switchCount != switchCount) return false;
    }
    return true;
}

FlowNode& Graph::AddNode(Type nodeClass, Type typeArgument, std::string id) {
    const SharedBase made = nodeClass.Members().createShared();
    FlowNode& node =
        *_nodes.emplace_back(static_cast<FlowNode*>(made.Block()->tracked), made.Block());
    node._graph = this;
    node._id = std::move(id);
    node._typeArgument = typeArgument;
    return node;
}

void Graph::Connect(const Port& output, const Port& input) {
    Connect(AddressOf(output), AddressOf(input));
}

void Graph::Connect(PortAddress output, PortAddress input) {
    _connections.emplace_back(output, input);
    Port& from = *_nodes[output.node]->_ports.at(output.port);
    Port& to = *_nodes[input.node]->_ports.at(input.port);
    if (from.kind == PortKind::FlowOutput) {
        static_cast<FlowOutput&>(from).Connect(static_cast<FlowInput&>(to));
    } else {
        // An input has one source, so a later connection replaces an earlier one.
        static_cast<ValueInput&>(to).source = &static_cast<ValueOutput&>(from);
    }
}

Graph::PortAddress Graph::AddressOf(const Port& port) const {
    // Neither search checks for the end, so the port must belong to a node of this graph.
    PortAddress address{};
    while (_nodes[address.node].Get() != &port.node) ++address.node;
    while (port.node._ports[address.port].get() != &port) ++address.port;
    return address;
}

}  // namespace QZ::Vorlund::Engine
