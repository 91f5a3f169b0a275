/*
 * Lets a graph read the size of an actor group and react when an actor leaves one. The count is
 * worked out when its output is read, while the event node subscribes at graph start and begins a
 * new flow for each removal.
 */
#include "game/nodes/actors/ActorGroupNodes.h"

namespace QZ::Game {

void ActorGroupActorCount::Describe(TypeBuilder<ActorGroupActorCount> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{"Vorlund/Actor", "ActorGroup - Count"});
}

void ActorGroupActorCount::RegisterPorts() {
    _actorGroup = AddValueInput<Ref<ActorGroup>>("Actor Group");
    AddValueOutput<int>("Count", [this] { return _actorGroup.Value()->Count(); });
}

void ActorGroupOnRemoveActor::Describe(TypeBuilder<ActorGroupOnRemoveActor> type) {
    type.Base<EventNode>()
        .Attribute(NodeMenu{"Vorlund/Actor", "ActorGroup - On Actor Removed"})
        .Field("target", &ActorGroupOnRemoveActor::_target);
}

void ActorGroupOnRemoveActor::RegisterPorts() {
    AddLatchedOutput("Latest Removed IActor", _latestRemoved);
    _outRemoved = AddFlowOutput("Out Removed");
}

void ActorGroupOnRemoveActor::OnGraphStarted() {
    // Read once per start: a target changed later is not followed until the graph starts again.
    const Ref<ActorGroup> group = _target.Value();
    _whileRunning.Add(group, group->onActorRemoved,
                      {this, &ActorGroupOnRemoveActor::OnActorRemoved});
}

void ActorGroupOnRemoveActor::OnActorRemoved(const Ref<IActor>& actor) {
    // Stored before firing, so that the nodes downstream read this actor and not the one before.
    _latestRemoved = actor;
    _outRemoved->FireNew();
}

}  // namespace QZ::Game
