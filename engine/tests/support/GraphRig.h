#pragma once

#include "engine/graph/Blackboard.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphOwner.h"

namespace QZ::Vorlund::Engine {

/// Writes its "Text" into the world's trail when a flow passes.
class Mark : public FlowNode {
    void RegisterPorts() override;
    void In(Flow flow);

    ValueInput* _text = nullptr;
    FlowOutput* _out = nullptr;
};

/// What `Mark` nodes have written since the last call, separated by spaces.
std::string TakeTrail();

/// A running graph, which a test can reach into. The test registers `Mark`.
class GraphRig {
public:
    /// `nodes` is a JSON list. `variables`, a JSON object, are declared by the graph, and `scene`
    /// are those of them that its blackboard gives. `objects` are more objects of its scene.
    struct Setup {
        std::string nodes;
        std::string variables = "{}";
        std::string scene = "{}";
        std::string objects = "";
        /// The class of its blackboard.
        std::string blackboard = "Blackboard";
    };

    explicit GraphRig(const Setup& setup);

    /// Sends a new flow into "node" or "node.Port".
    void Send(const std::string& input) const;
    /// The value of the output "node.Port".
    Any Read(const std::string& output) const;
    FlowNode& Node(const std::string& id) const;
    Shared<GraphVariable> Variable(const std::string& name) const;
    void Restart() const;

    Ref<GraphOwner> owner;

private:
    Port& PortAt(PortKind kind, const std::string& address) const;
};

/// The mistakes that loading a graph of these nodes and variables reports; empty when it loads.
std::string GraphMistakes(const std::string& nodes, const std::string& variables = "{}");

}  // namespace QZ::Vorlund::Engine
