#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Game {

/// Lets the flow through only for an object whose actor is of the faction, and keeps that actor.
class DetectActor : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<DetectActor> type);

    /// The object must also carry the required tag.
    bool RequireTagContainer = false;

private:
    void RegisterPorts() override;
    void In(Flow flow) override;
    bool HasRequiredTag(const Ref<GameObject>& gameObject) const;
    bool IsOfFaction(const IActor& actor) const;

    Input<Ref<GameObject>> _gameObject;
    Input<Ref<stringCVK>> _factionCVK;
    Input<std::string> _faction;
    Input<std::string> _requiredObjectTag;
    Ref<IActor> _actor;
};

/// The object's own actor, or else the one that it points to.
class GetActor : public FlowNode {
public:
    static void Describe(TypeBuilder<GetActor> type);

private:
    void RegisterPorts() override;
};

}  // namespace QZ::Game
