/*
 * Starts and stops actor states from a flow. Each node reads its state input when the flow
 * arrives, calls the state's checkout method and then passes the flow on, so the nodes downstream
 * run after the state has been asked.
 */
#include "game/nodes/actors/ActorStateNodes.h"

namespace QZ::Game {

void StartIActorState::Describe(TypeBuilder<StartIActorState> type) {
    type.Base<InOutFlowNode>().Attribute(
        NodeMenu{.category = "Vorlund/ActorState",
                 .name = "IActorState - Start",
                 .description = "Starts an actor state by giving owner actor as mainbehaviour."});
}

void StartIActorState::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _actorState = AddValueInput<StateRef>("IActorState");
    _ownerActor = AddValueInput<Ref<Actor>>("Owner");
}

void StartIActorState::In(Flow flow) {
    // The state is handed a plain pointer to the owner, taken out of the Ref.
    _actorState.Value()->CheckoutEnter(&*_ownerActor.Value());
    _out->Fire(flow);
}

void StopIActorState::Describe(TypeBuilder<StopIActorState> type) {
    type.Base<InOutFlowNode>().Attribute(NodeMenu{.category = "Vorlund/ActorState",
                                                  .name = "IActorState - Stop",
                                                  .description = "Stops an actor state"});
}

void StopIActorState::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _actorState = AddValueInput<StateRef>("IActorState");
}

void StopIActorState::In(Flow flow) {
    // Unlike the start, this needs no owner.
    _actorState.Value()->CheckoutExit();
    _out->Fire(flow);
}

}  // namespace QZ::Game
