/*
 * Declares the pair of flow nodes that enter and leave an actor state. They share no data with
 * each other: a graph has to give both the same state for the second to stop what the first
 * started.
 */
#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/IActorState.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Game {

/// These two go on even when the state refuses.
class StartIActorState : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<StartIActorState> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    Input<StateRef> _actorState;
    Input<Ref<Actor>> _ownerActor;
};

class StopIActorState : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<StopIActorState> type);

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    Input<StateRef> _actorState;
};

}  // namespace QZ::Game
