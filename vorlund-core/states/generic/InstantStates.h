#pragma once

// States that do their work as they are entered, and finish.
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {

/// Makes this actor share some of another actor's variables.
class VariableReplacerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<VariableReplacerState> type);

private:
    void OnEnter() override;

    std::vector<Ref<CustomVariableKey<>>> _replacedKeys;
    Ref<ActorCVK> _otherActorCVK;
};

class ReturnToPoolState : public ActorState {
public:
    static void Describe(TypeBuilder<ReturnToPoolState> type);

private:
    void OnEnter() override;

    Ref<GameObjectPoolMemberBehaviourCVK> _poolMemberCVK;
};

class StoppingPlayerState : public ActorState {
public:
    static void Describe(TypeBuilder<StoppingPlayerState> type);

private:
    void OnEnter() override { Finish(); }
};

}  // namespace QZ::Vorlund::Core
