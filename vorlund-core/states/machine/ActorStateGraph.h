#pragma once

#include "engine/graph/NodeGraph.h"
#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/states/machine/ActorStateBinding.h"

namespace QZ::Vorlund::Core {

class StateNode : public NodeGraphNode {
public:
    static void Describe(TypeBuilder<StateNode> type);

    std::vector<std::string> PortNames() const override { return {"Entry", "Exit"}; }
    /// What an editor shows for its ports.
    std::string PortValue() const { return "Transition Port"; }
    Ref<ActorState> ActorStateAsset() const { return _actorStateAsset; }
    void SetActorStateAsset(const Ref<ActorState>& asset) { _actorStateAsset = asset; }
    bool IsInitialState() const { return _isInitialState; }

private:
    Ref<ActorState> _actorStateAsset;
    bool _isInitialState = false;
};

class TransitionNode : public NodeGraphNode {
public:
    static void Describe(TypeBuilder<TransitionNode> type);

    std::vector<std::string> PortNames() const override { return {"Entry", "Exit"}; }
    std::string PortValue() const { return "State or Transition Port"; }
    Ref<ActorStateTransition> TransitionAsset() const { return _transitionAsset; }
    void SetTransitionAsset(const Ref<ActorStateTransition>& asset) { _transitionAsset = asset; }
    bool DisallowReenter() const { return _disallowReenter; }
    bool SupersedeDirectTransitions() const { return _supersedeDirectTransitions; }

    /// The first state along the chain of transition nodes, in either direction.
    Ref<StateNode> GetToState() const { return Follow("Exit"); }
    Ref<StateNode> GetFromState() const { return Follow("Entry"); }
    /// Nothing without a target; a finish binding without an asset.
    std::optional<ActorStateBinding> GetBinding() const;

private:
    Ref<StateNode> Follow(const std::string& port) const;

    Ref<ActorStateTransition> _transitionAsset;
    bool _disallowReenter = false;
    bool _supersedeDirectTransitions = false;
};

/// A machine's bindings, drawn as states and transitions.
class ActorStateGraph : public NodeGraph {
public:
    static void Describe(TypeBuilder<ActorStateGraph> type);

    /// The initial state is the last one that is flagged so, or else the first.
    ActorStateMachineData ExportBindings() const;
};

/// Collects what graphs export.
class GraphActorStateBindingContainer {
public:
    static void Describe(TypeBuilder<GraphActorStateBindingContainer> type);

    const ActorStateMachineData& StateMachineData() const { return _stateMachineData; }
    void GetBindingsFromStateGraph(const Ref<ActorStateGraph>& graph) {
        _stateMachineData = graph->ExportBindings();
    }
    /// Keeps the initial state that it has.
    void AddBindingsFromStateGraph(const Ref<ActorStateGraph>& graph);

private:
    ActorStateMachineData _stateMachineData;
};

}  // namespace QZ::Vorlund::Core
