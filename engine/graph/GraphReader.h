#pragma once

#include "engine/graph/Graph.h"

namespace QZ::Vorlund::Engine {

/// Builds a graph from content, and reports each mistake with its node and port. The format is in
/// docs/services/graphs.md.
class GraphReader {
public:
    GraphReader(Graph& graph, const GraphVariables& variables, ValueReader& reader)
        : _graph(graph), _variables(variables), _reader(reader) {}

    void Read(const Json& nodes);

private:
    /// A connection, made once every node exists.
    struct Link {
        /// A flow output or a value input.
        Port* port;
        /// "node" or "node.Port".
        std::string other;
    };

    /// Yields the node's id, which is `fallbackId` unless it has one of its own.
    std::string ReadNode(const Json& json, const std::string& fallbackId);
    FlowNode* CreateNode(const std::string& typeName, const std::string& id);
    bool ReadSettings(const Json& json, FlowNode& node);
    void ReadPort(const std::string& name, const Json& json, FlowNode& node);
    void ReadTarget(const Json& json, Port& output, const std::string& fallbackId);
    void ReadSource(const Json& json, ValueInput& input);
    bool Bind(Parameter<>& parameter);

    void Connect(const Link& link);
    Port* FindOtherEnd(const Link& link);

    Graph& _graph;
    const GraphVariables& _variables;
    ValueReader& _reader;
    /// Null for a node whose mistakes have been reported, so that they cause no more.
    OrderedMap<std::string, FlowNode*> _nodes;
    std::vector<Link> _links;
};

}  // namespace QZ::Vorlund::Engine
