#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// A node of a `NodeGraph`. Content gives it a "name" by which connections know it.
class NodeGraphNode : public Tracked {
public:
    static void Describe(TypeBuilder<NodeGraphNode> type);

    virtual std::vector<std::string> PortNames() const = 0;
    /// The node at the other end of that port's first connection, if any.
    Ref<NodeGraphNode> ConnectedNode(const std::string& port) const;

private:
    friend class NodeGraph;

    std::string _name;
    OrderedMap<std::string, Ref<NodeGraphNode>> _connected;
};

/// Nodes in order, with connections between their ports: `["idle.Exit", "wake.Entry"]`. It is data
/// to be read; nothing flows through it.
class NodeGraph : public DataAsset {
public:
    static void Describe(TypeBuilder<NodeGraph> type);

    const std::vector<Shared<NodeGraphNode>>& Nodes() const { return _nodes; }

private:
    void WhenLoaded() override;
    /// Throws for an unknown node or port.
    std::pair<Ref<NodeGraphNode>, std::string> FindPort(const std::string& text) const;

    std::vector<Shared<NodeGraphNode>> _nodes;
    std::vector<std::vector<std::string>> _connections;
};

}  // namespace QZ::Vorlund::Engine
