/*
 * Finds the actor that belongs to a game object, either as a filter in a flow or as a plain value.
 * DetectActor reads its inputs when the flow arrives, tests the object, and passes the flow on
 * only if every test holds. GetActor has no flow ports and does its lookup when the output is
 * read.
 */
#include "game/nodes/actors/ActorNodes.h"

#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/actors/objects/TagContainer.h"

namespace QZ::Game {

void DetectActor::Describe(TypeBuilder<DetectActor> type) {
    type.Base<InOutFlowNode>()
        .Attribute(NodeMenu{
            .category = "Vorlund/Actor", .name = "Detect Actor", .description = "Detects actor"})
        .Field("RequireTagContainer", &DetectActor::RequireTagContainer);
}

void DetectActor::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _gameObject = AddValueInput<Ref<GameObject>>("GameObject");
    _factionCVK = AddValueInput<Ref<stringCVK>>("FactionCVK");
    _faction = AddValueInput<std::string>("Faction");
    _requiredObjectTag = AddValueInput<std::string>("Required Object Tag");
    AddLatchedOutput("Detected Actor", _actor);
}

void DetectActor::In(Flow flow) {
    const Ref<GameObject> gameObject = _gameObject.Value();
    const Ref<IActor> actor = VActorExtension::GetActor(gameObject);
    // The actor check comes first because IsOfFaction dereferences it. The tag input is read only
    // when RequireTagContainer is set.
    if (!actor || (RequireTagContainer && !HasRequiredTag(gameObject)) || !IsOfFaction(*actor))
        return;
    // Set before firing, for the nodes downstream. A rejected object leaves the field alone, so
    // the output still gives the last actor that passed.
    _actor = actor;
    _out->Fire(flow);
}

bool DetectActor::HasRequiredTag(const Ref<GameObject>& gameObject) const {
    const Ref<TagContainer> tags = gameObject->GetComponent<TagContainer>();
    // An object without a TagContainer counts as lacking the tag.
    return tags && tags->Tags().Contains(_requiredObjectTag.Value());
}

bool DetectActor::IsOfFaction(const IActor& actor) const {
    const Ref<IVariableBlackboard> blackboard = actor.GetVariableBlackboard();
    Var<std::string> faction;
    // TryGet fills faction, so it must run before the comparison. The match is exact: "Red" does
    // not equal "red". No blackboard, or no such variable, means no match.
    return blackboard && _factionCVK.Value()->TryGet(blackboard, faction) &&
           faction->Value() == _faction.Value();
}

void GetActor::Describe(TypeBuilder<GetActor> type) {
    type.Base<FlowNode>().Attribute(
        NodeMenu{.category = "Vorlund/Actor",
                 .name = "Get Actor",
                 .description = "Gets actor by special extension method"});
}

void GetActor::RegisterPorts() {
    const auto gameObject = AddValueInput<Ref<GameObject>>("GameObject");
    AddValueOutput<Ref<IActor>>(
        "Actor", [gameObject] { return VActorExtension::GetActor(gameObject.Value()); });
}

}  // namespace QZ::Game
