#include "game/combat/melee/DistanceBasedAttackEnablerState.h"

#include "vorlund-core/foundation/math/KVectorCalculationExtensions.h"

namespace QZ::Game {

using Enabler = DistanceBasedAttackEnablerState;

void Enabler::Describe(TypeBuilder<Enabler> type) {
    type.Base<MonoStateComponent>()
        .Field("_attackCooldownOptCVK", &Enabler::_attackCooldownOptCVK)
        .Field("_alsoCountdownCooldown", &Enabler::_alsoCountdownCooldown)
        .Field("_detectorListCVK", &Enabler::_detectorListCVK)
        .Field("_ableToAttackEnemyCVK", &Enabler::_ableToAttackEnemyCVK)
        .Field("_distanceCheckTransformCVK", &Enabler::_distanceCheckTransformCVK)
        .Field("_factionCVK", &Enabler::_factionCVK)
        .Field("_moveTransformCVK", &Enabler::_moveTransformCVK)
        .FieldPair("_factionsToAttack", &Enabler::_factionsToAttack)
        .Field("_requiredAttackDistance", &Enabler::_requiredAttackDistance)
        .Field("_disableOnExit", &Enabler::_disableOnExit);
}

bool Enabler::EvaluateAttackDistance() const {
    return std::ranges::any_of(_detectedActors, [&](const auto& entry) {
        const Ref<Transform> other = entry.second->Value();
        return other &&
               DistanceTo(other, _distanceCheckTransform->Value()) < _requiredAttackDistance;
    });
}

void Enabler::OnEnter() {
    _attackCooldownOpt = BindOptional(_attackCooldownOptCVK);
    const Var<Ref<TriggerDetectorList>> detectorList = Bind(_detectorListCVK);
    _distanceCheckTransform = Bind(_distanceCheckTransformCVK);
    _ableToAttackEnemy = Bind(_ableToAttackEnemyCVK);
    _detectorList = detectorList->Value();
    // One might expect only those who come after the entry to count, but another state may have
    // been running the detector already: one standing within reach then counts from the start.
    WatchDetectorList(_detectorList, &Enabler::OnUniqueEnter, &Enabler::OnUniqueEnter,
                      &Enabler::OnUniqueExit, true);
    OnUpdate(&Enabler::Evaluate);
}

void Enabler::OnExit() {
    _detectorList->StopIfNot();
    _detectedActors.Clear();
    if (_disableOnExit) _ableToAttackEnemy->SetValue(false);
}

void Enabler::Evaluate() {
    // A frame that is under way still reaches a state that has just exited.
    if (!IsRunning()) return;
    const Var<float>& cooldown = _attackCooldownOpt;
    if (cooldown && _alsoCountdownCooldown && cooldown->Value() > 0)
        cooldown->SetValue(std::max(cooldown->Value() - Time::DeltaTime(), 0.0f));
    _ableToAttackEnemy->SetValue(EvaluateAttackDistance() && (!cooldown || cooldown->Value() <= 0));
}

void Enabler::OnUniqueEnter(const Ref<GameObject>& entered) {
    const Ref<IActor> actor = entered->GetComponent<IActor>();
    if (!actor) return;
    const Var<std::string> faction = _factionCVK->Get(actor->GetVariableBlackboard());
    if (!faction || !_factionsToAttack.Contains(faction->Value())) return;
    if (const auto transform = _moveTransformCVK->Get(actor->GetVariableBlackboard()))
        _detectedActors[entered] = transform;
}

void Enabler::OnUniqueExit(const Ref<GameObject>& entered) {
    // One that leaves is forgotten even when its faction has changed since it came: kept, it would
    // stay within reach after it has gone.
    _detectedActors.Remove(entered);
}

}  // namespace QZ::Game
