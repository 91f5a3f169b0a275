/*
 * Applies one operation to each actor that the registry holds under a type. The base reads the
 * type, goes through the actors and then fires "Out", even if the type is not listed. A subclass
 * supplies only the operation, as `Apply`, and its menu name.
 */
#include "vorlund-weave/nodes/actors/ActorTypeNodes.h"

#include "vorlund-core/actors/variants/RunnableActor.h"

namespace QZ::Vorlund::Weave {

void ActorTypeNode::Describe(TypeBuilder<ActorTypeNode> type) {
    type.Base<InjectedInOutFlowNode>()
        .Attribute(NodeMenu{"Vorlund/Actor"})
        .Inject(&ActorTypeNode::_model);
}

void ActorTypeNode::RegisterPorts() {
    InjectedInOutFlowNode::RegisterPorts();
    _type = AddValueInput<Ref<GameObjectKey>>("Type");
}

void ActorTypeNode::In(Flow flow) {
    if (const Ref<GameObjectKey> type = _type.Value(); _model->Contains(type)) {
        // Copied, because an operation may make actors join or leave the registry, which could
        // invalidate the iterators of the live list. The temporary lives until the loop ends.
        for (const Ref<Actor>& actor : std::vector(*_model->GetActors(type))) {
            if (actor) Apply(*actor);
        }
    }
    _out->Fire(flow);
}

void InitializeActorType::Describe(TypeBuilder<InitializeActorType> type) {
    type.Base<ActorTypeNode>().Attribute(NodeMenu{.name = "Initialize Actor Type"});
}

void BeginRunnableActorType::Describe(TypeBuilder<BeginRunnableActorType> type) {
    type.Base<ActorTypeNode>().Attribute(NodeMenu{.name = "Begin Runnable Actor Type"});
}

void BeginRunnableActorType::Apply(Actor& actor) const {
    // The cast is only a test. `Begin` belongs to `Actor`, so the call goes through the base
    // reference.
    if (dynamic_cast<RunnableActor*>(&actor)) actor.Begin();
}

void StopRunnableActorType::Describe(TypeBuilder<StopRunnableActorType> type) {
    type.Base<ActorTypeNode>().Attribute(NodeMenu{.name = "Stop Runnable Actor Type"});
}

void StopRunnableActorType::Apply(Actor& actor) const {
    if (dynamic_cast<RunnableActor*>(&actor)) actor.Stop();
}

void FinishActorType::Describe(TypeBuilder<FinishActorType> type) {
    type.Base<ActorTypeNode>().Attribute(NodeMenu{.name = "Finish Actor Type"});
}

}  // namespace QZ::Vorlund::Weave
