#pragma once

#include "game/combat/spawners/ActorSpawner.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/foundation/time/Timer.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Keeps a group filled. At one period it works out how likely a spawn is from how full the group
/// is; at another it lets each handler try. Once an evaluation finds the group at its hard limit,
/// nobody spawns until it has room again.
class ContinuousSpawnState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ContinuousSpawnState> type);

private:
    void OnEnter() override;
    void Tick();
    void Spawn();
    int Population() const { return static_cast<int>(_actorGroup->Value()->Actors().size()); }

    Ref<floatCVK> _spawnEvaluateWaitDurationCVK, _spawnWaitDurationCVK, _spawnProbabilityCVK;
    Ref<intCVK> _hardActorLimitCVK;
    Ref<ActorGroupCVK> _actorGroupCVK;
    /// The probability, by the group's count over its limit.
    AnimationCurve _probabilityCurve;
    std::vector<Ref<ActorSpawnHandler>> _spawnHandlers;

    Var<int> _hardActorLimit;
    Var<Ref<ActorGroup>> _actorGroup;
    Var<float> _spawnProbability;
    Timer _spawnWaitTimer, _spawnEvaluateWaitTimer;
};

// clang-format off
class SpawnerBlackboard : public RowBlackboard<
    Preset<boolCVK, "ShouldBeActiveCVK">,
    Preset<floatCVK, "SpawnEvaluateWaitDurationCVK">,
    Preset<floatCVK, "SpawnWaitDurationCVK">,
    Preset<intCVK, "HardLimitActorCVK">,
    Preset<ActorGroupCVK, "SpawnGroupCVK">,
    Preset<floatCVK, "SpawnProbabilityCVK">,
    Preset<ActorGroupCVK, "TriggerGroupCVK">> {};
// clang-format on

}  // namespace QZ::Game
