#pragma once

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/registries/ModelRegistries.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Weave {

/// Does something to each actor that the scene's registry lists under a type when the flow arrives.
class ActorTypeNode : public InjectedInOutFlowNode {
public:
    static void Describe(TypeBuilder<ActorTypeNode> type);

protected:
    virtual void Apply(Actor& actor) const = 0;

private:
    void RegisterPorts() override;
    void In(Flow flow) override;

    Ref<IModelActorRegistry> _model;
    Input<Ref<GameObjectKey>> _type;
};

class InitializeActorType : public ActorTypeNode {
public:
    static void Describe(TypeBuilder<InitializeActorType> type);

private:
    void Apply(Actor& actor) const override { actor.InitializeIfNot(); }
};

/// These two pass over any actor that is not a `RunnableActor`.
class BeginRunnableActorType : public ActorTypeNode {
public:
    static void Describe(TypeBuilder<BeginRunnableActorType> type);

private:
    void Apply(Actor& actor) const override;
};

class StopRunnableActorType : public ActorTypeNode {
public:
    static void Describe(TypeBuilder<StopRunnableActorType> type);

private:
    void Apply(Actor& actor) const override;
};

class FinishActorType : public ActorTypeNode {
public:
    static void Describe(TypeBuilder<FinishActorType> type);

private:
    void Apply(Actor& actor) const override { actor.Finish(); }
};

}  // namespace QZ::Vorlund::Weave
