/*
 * Turns a graph of state and transition nodes into the bindings that describe a state machine.
 * `ExportBindings` walks the nodes, and each transition node follows its connections both ways to
 * find the states it joins. The container gathers the bindings of one or more graphs into its own
 * data.
 */
#include "vorlund-core/states/machine/ActorStateGraph.h"

namespace QZ::Vorlund::Core {

void StateNode::Describe(TypeBuilder<StateNode> type) {
    type.Base<NodeGraphNode>()
        .Field("_actorStateAsset", &StateNode::_actorStateAsset)
        .Field("_isInitialState", &StateNode::_isInitialState);
}

void TransitionNode::Describe(TypeBuilder<TransitionNode> type) {
    type.Base<NodeGraphNode>()
        .Field("_transitionAsset", &TransitionNode::_transitionAsset)
        .Field("_disallowReenter", &TransitionNode::_disallowReenter)
        .Field("_supersedeDirectTransitions", &TransitionNode::_supersedeDirectTransitions);
}

std::optional<ActorStateBinding> TransitionNode::GetBinding() const {
    const Ref<StateNode> to = GetToState(), from = GetFromState();
    // A transition that leads to no state gives no binding. One that comes from no state does,
    // with a null `FromState`, which stands for any state.
    if (!to) return {};
    // Without a transition asset the binding is taken on finishing, as `!_transitionAsset` sets
    // `TransitionOnFinish`. The next state is filled in either way.
    return ActorStateBinding{from ? from->ActorStateAsset() : nullptr,
                             to->ActorStateAsset(),
                             _disallowReenter,
                             _supersedeDirectTransitions,
                             {_transitionAsset, !_transitionAsset, to->ActorStateAsset()}};
}

Ref<StateNode> TransitionNode::Follow(const std::string& port) const {
    // A chain of transition nodes is followed until it reaches another kind of node. One that
    // comes back round to a node already passed would never get there, so it stops and counts as
    // a disallowed sequence.
    OrderedSet<Ref<NodeGraphNode>> passed;
    Ref<NodeGraphNode> node = ConnectedNode(port);
    while (node.As<TransitionNode>() && passed.Add(node)) node = node->ConnectedNode(port);
    // A port that leads nowhere gives null without a message. A loop ends on a transition node, so
    // it is logged and gives null too.
    if (node && !node.As<StateNode>()) Log::Error("Disallowed node sequence");
    return node.As<StateNode>();
}

void ActorStateGraph::Describe(TypeBuilder<ActorStateGraph> type) {
    type.Base<NodeGraph>()
        .Attribute(CreatableAsset{"Graphs/State Graph", "New State Graph"})
        .Brings<StateNode>()
        .Brings<TransitionNode>();
}

ActorStateMachineData ActorStateGraph::ExportBindings() const {
    ActorStateMachineData data;
    for (const Shared<NodeGraphNode>& node : Nodes()) {
        if (const auto transition = node.As<TransitionNode>()) {
            if (const auto binding = transition->GetBinding()) data.Bindings.push_back(*binding);
        } else if (const auto state = node.As<StateNode>();
                   state && (!data.InitialState || state->IsInitialState())) {
            // The first state node serves until a marked one replaces it. For nodes A, B (marked)
            // and C, A is set, B replaces it and C is passed over. If several are marked, the last
            // one wins.
            data.InitialState = state->ActorStateAsset();
        }
    }
    return data;
}

void GraphActorStateBindingContainer::Describe(TypeBuilder<GraphActorStateBindingContainer> type) {
    type.Field("_stateMachineData", &GraphActorStateBindingContainer::_stateMachineData);
}

void GraphActorStateBindingContainer::AddBindingsFromStateGraph(const Ref<ActorStateGraph>& graph) {
    // Adds to the bindings already held, so passing the same graph twice gives each binding twice.
    // The graph's initial state is not taken over. The loop goes over a member of the returned
    // temporary directly, which keeps that temporary alive until the loop ends.
    for (const ActorStateBinding& binding : graph->ExportBindings().Bindings)
        _stateMachineData.Bindings.push_back(binding);
}

}  // namespace QZ::Vorlund::Core
