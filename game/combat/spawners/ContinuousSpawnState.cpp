/*
 * Runs two timers side by side: one refreshes the spawn probability from the size of the group,
 * the other gives the handlers a chance to spawn. The two meet only in the blackboard, where Tick
 * writes the probability and the handlers look up theirs when Spawn passes it to them.
 */
#include "game/combat/spawners/ContinuousSpawnState.h"

namespace QZ::Game {

void ContinuousSpawnState::Describe(TypeBuilder<ContinuousSpawnState> type) {
    type.Base<MonoStateComponent>()
        .Field("_spawnEvaluateWaitDurationCVK",
               &ContinuousSpawnState::_spawnEvaluateWaitDurationCVK)
        .Field("_spawnWaitDurationCVK", &ContinuousSpawnState::_spawnWaitDurationCVK)
        .Field("_spawnProbabilityCVK", &ContinuousSpawnState::_spawnProbabilityCVK)
        .Field("_hardActorLimitCVK", &ContinuousSpawnState::_hardActorLimitCVK)
        .Field("_actorGroupCVK", &ContinuousSpawnState::_actorGroupCVK)
        .Field("_probabilityCurve", &ContinuousSpawnState::_probabilityCurve)
        .Field("_spawnHandlers", &ContinuousSpawnState::_spawnHandlers);
}

void ContinuousSpawnState::OnEnter() {
    _hardActorLimit = Bind(_hardActorLimitCVK);
    _actorGroup = Bind(_actorGroupCVK);
    _spawnProbability = Bind(_spawnProbabilityCVK);
    const Var<float> evaluateWait = Bind(_spawnEvaluateWaitDurationCVK);
    const Var<float> spawnWait = Bind(_spawnWaitDurationCVK);
    // Both durations are read here alone, so a change to their variables counts from the next
    // entry.
    _spawnEvaluateWaitTimer.SetDuration(evaluateWait->Value());
    _spawnWaitTimer.SetDuration(spawnWait->Value());
    _spawnEvaluateWaitTimer.Reset();
    _spawnWaitTimer.Reset();
    OnUpdate(&ContinuousSpawnState::Tick);
}

void ContinuousSpawnState::Tick() {
    _spawnWaitTimer.Tick();
    _spawnEvaluateWaitTimer.Tick();
    // Evaluated ahead of the spawn, so that when both timers end in one tick the handlers see the
    // new probability.
    if (_spawnEvaluateWaitTimer.IsFinished()) {
        const float count = Population(), limit = _hardActorLimit->Value();
        // Both numbers are floats, so 3 actors of 12 read the curve at 0.25. At 12 of 12, or with
        // a limit of 0, the curve is skipped and the probability is 0.
        _spawnProbability->SetValue(count < limit ? _probabilityCurve.Evaluate(count / limit) : 0);
        _spawnEvaluateWaitTimer.Reset();
    }
    if (_spawnWaitTimer.IsFinished()) {
        Spawn();
        _spawnWaitTimer.Reset();
    }
}

void ContinuousSpawnState::Spawn() {
    for (const Ref<ActorSpawnHandler>& handler : _spawnHandlers) {
        for (const Ref<Actor>& actor : handler->ProbabilitySpawn(GetVariableBlackboard())) {
            _actorGroup->Value()->AddActor(actor);
            actor->GetGameObject()->SetActive(true);
            actor->Begin();
        }
    }
}

}  // namespace QZ::Game
