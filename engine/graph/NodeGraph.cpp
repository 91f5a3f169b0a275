/*
 * Links named nodes through their ports once the asset is loaded. WhenLoaded looks up both ends of
 * each connection with FindPort and records each node at the other's port, so ConnectedNode can be
 * asked from either side.
 */
#include "engine/graph/NodeGraph.h"

#include "engine/content/Suggestion.h"

namespace QZ::Vorlund::Engine {

void NodeGraphNode::Describe(TypeBuilder<NodeGraphNode> type) {
    type.Field("name", &NodeGraphNode::_name);
}

Ref<NodeGraphNode> NodeGraphNode::ConnectedNode(const std::string& port) const {
    const Ref<NodeGraphNode>* node = _connected.Find(port);
    return node ? *node : nullptr;
}

void NodeGraph::Describe(TypeBuilder<NodeGraph> type) {
    type.Base<DataAsset>()
        .Field("nodes", &NodeGraph::_nodes)
        .Field("connections", &NodeGraph::_connections);
}

void NodeGraph::WhenLoaded() {
    for (const std::vector<std::string>& ends : _connections) {
        if (ends.size() != 2) throw std::invalid_argument("a connection has two ends");
        const auto [from, output] = FindPort(ends[0]);
        const auto [to, input] = FindPort(ends[1]);
        // The first connection of a port wins; a later one leaves it as it is.
        if (!from->ConnectedNode(output)) from->_connected[output] = to;
        if (!to->ConnectedNode(input)) to->_connected[input] = from;
    }
}

std::pair<Ref<NodeGraphNode>, std::string> NodeGraph::FindPort(const std::string& text) const {
    std::vector<std::string> known;
    for (const Shared<NodeGraphNode>& node : _nodes) {
        for (const std::string& port : node->PortNames()) {
            // Names are gathered along the way, so the error for an unknown port can draw on all
            // of them.
            if (known.emplace_back(node->_name + "." + port) == text) return {node, port};
        }
    }
    throw KeyNotFoundError(UnknownNameMessage("port", text, known));
}

}  // namespace QZ::Vorlund::Engine
