#pragma once

#include "engine/graph/FlowNode.h"
#include "game/Namespace.h"
#include "vorlund-core/actors/ActorGroup.h"

namespace QZ::Game {

class ActorGroupActorCount : public FlowNode {
public:
    static void Describe(TypeBuilder<ActorGroupActorCount> type);

private:
    void RegisterPorts() override;

    Input<Ref<ActorGroup>> _actorGroup;
};

/// Fires once an actor has left the target group, while its graph runs.
class ActorGroupOnRemoveActor : public EventNode {
public:
    static void Describe(TypeBuilder<ActorGroupOnRemoveActor> type);

private:
    void RegisterPorts() override;
    void OnGraphStarted() override;
    void OnActorRemoved(const Ref<IActor>& actor);

    Parameter<Ref<ActorGroup>> _target;
    Ref<IActor> _latestRemoved;
    FlowOutput* _outRemoved = nullptr;
};

}  // namespace QZ::Game
