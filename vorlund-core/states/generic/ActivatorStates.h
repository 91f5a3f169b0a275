#pragma once

// States that keep something else running for as long as they are entered.
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/actors/ActorPart.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {

class ActorActivatorState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ActorActivatorState> type);

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<ActorCVK> _actorCVK;
    Var<Ref<Actor>> _activated;
};

/// Stops the actors that are in the group at the exit, whichever it began.
class ActorGroupActivationState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ActorGroupActivationState> type);

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<ActorGroupCVK> _actorGroupCVK;
    Var<Ref<ActorGroup>> _actorGroup;
};

class ActorPartActivatorState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ActorPartActivatorState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    /// All of them before any is used, so that each missing one is told of.
    std::vector<Var<Ref<IActorPart>>> BindParts() const;

    std::vector<Ref<IActorPartCVK>> _actorParts;
};

}  // namespace QZ::Vorlund::Core
