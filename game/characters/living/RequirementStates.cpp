/*
 * Watches a variable and raises the death flag when a new value counts as fatal. Derived states
 * add what their own test needs.
 */
#include "game/characters/living/RequirementStates.h"

namespace QZ::Game {

void DeathRequirementState::Describe(TypeBuilder<DeathRequirementState> type) {
    type.Base<MonoStateComponent>()
        .Field("_healthDefinerCVK", &DeathRequirementState::_healthDefinerCVK)
        .Field("_shouldDieCVK", &DeathRequirementState::_shouldDieCVK);
}

void DeathRequirementState::OnEnter() {
    _shouldDie = Bind(_shouldDieCVK);
    // Listening starts after _shouldDie is bound, because the callback uses it.
    OnChange(Bind(_healthDefinerCVK), &DeathRequirementState::OnHealthDefinerChanged);
}

void DeathRequirementState::OnHealthDefinerChanged(float newValue) {
    // Only ever raises the flag: a later value that is not fatal does not take the death back.
    if (IsFatal(newValue)) _shouldDie->SetValue(true);
}

void EnemyOverchargeRequirementState::Describe(TypeBuilder<EnemyOverchargeRequirementState> type) {
    type.Base<DeathRequirementState>().Field("_overchargeValueCVK",
                                             &EnemyOverchargeRequirementState::_overchargeValueCVK);
}

void EnemyOverchargeRequirementState::OnEnter() {
    _overchargeValue = Bind(_overchargeValueCVK);
    // Comes second, so that the overcharge variable is ready before the base starts to listen.
    DeathRequirementState::OnEnter();
}

}  // namespace QZ::Game
