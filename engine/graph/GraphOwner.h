#pragma once

#include "engine/graph/GraphVariable.h"

namespace QZ::Vorlund::Engine {

class Blackboard;
class FlowScript;
class Graph;

/// Owns and runs a graph. The graph stops when the owner is switched off.
class GraphOwner : public Component {
public:
    static void Describe(TypeBuilder<GraphOwner> type);

    bool IsInitialized() const { return static_cast<bool>(_instance); }
    /// Makes its own copy of the graph, once, and gives the blackboard the variables that it lacks.
    void Initialize();

    bool IsRunning() const;
    /// Initializes if need be. Does nothing while the graph runs.
    void StartGraph();
    void StopGraph();

    /// The one that content names, or else the one on the same object, if any.
    Ref<Blackboard> GetBlackboard() const;
    /// Throws until it is initialized.
    Graph& GetGraph() const;

protected:
    void CheckContent(ValueReader& reader) override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override { StopGraph(); }
    void WhenDestroyed() override;

private:
    Ref<FlowScript> _graph;
    Ref<Blackboard> _blackboard;
    bool _autoStart = true;

    bool _hasHadFirstFrame = false;
    Shared<Graph> _instance;
};

/// The owner of a flow graph.
class FlowScriptController : public GraphOwner {};

}  // namespace QZ::Vorlund::Engine
