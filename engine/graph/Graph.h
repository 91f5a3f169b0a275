#pragma once

#include "engine/graph/FlowNode.h"

namespace QZ::Vorlund::Engine {

/// Connected nodes. Each owner runs a copy of its own.
class Graph {
public:
    explicit Graph(std::string name) : _name(std::move(name)) {}
    /// A copy that works on these variables, which must include all that the original names.
    Graph(const Graph& original, std::string name, const GraphVariables& variables);
    Graph(const Graph&) = delete;

    const std::string& Name() const { return _name; }
    /// Null when there is none.
    FlowNode* FindNode(std::string_view id) const;

    bool IsRunning() const { return _isRunning; }
    /// Both do nothing the second time. Flows that are under way run to their end.
    void Start();
    void Stop();
    /// Ends the flows that wait for a later frame, which a stop lets go on.
    void StopRoutines();

private:
    friend class GraphReader;

    struct PortAddress {
        std::size_t node, port;
    };

    FlowNode& AddNode(Type nodeClass, Type typeArgument, std::string id);
    void Connect(const Port& output, const Port& input);
    void Connect(PortAddress output, PortAddress input);
    PortAddress AddressOf(const Port& port) const;
    /// Ends early when a hook starts or stops the graph.
    bool TellNodes(void (FlowNode::*hook)());

    std::string _name;
    std::vector<Shared<FlowNode>> _nodes;
    std::vector<std::pair<PortAddress, PortAddress>> _connections;
    bool _isRunning = false;
    int _switchCount = 0;
};

}  // namespace QZ::Vorlund::Engine
