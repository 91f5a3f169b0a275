/*
 * Turns something that happens to an actor into an explosion. The states differ in what they wait
 * for, but each ends in `Explode`, which hands the pool, the prefab and the blackboard key to the
 * spawner base. `BindSpawn` has to run first, since `Explode` reads the pool through the variable
 * bound there.
 */
#include "game/combat/explosions/ExplosionTriggerStates.h"

#include "engine/animation/Transitions.h"

namespace QZ::Game {

void ExplosionTriggerState::Describe(TypeBuilder<ExplosionTriggerState> type) {
    type.Base<ExplosionSpawnerState>()
        .Field("_modelGameObjectPoolCVK", &ExplosionTriggerState::_modelGameObjectPoolCVK)
        .Field("_explosionActorBlackboardKey", &ExplosionTriggerState::_explosionActorBlackboardKey)
        .Field("_explosionPrefab", &ExplosionTriggerState::_explosionPrefab);
}

void ExplosionTriggerState::BindSpawn() {
    BindScaleDefiner();
    _modelGameObjectPool = Bind(_modelGameObjectPoolCVK);
}

void ExplosionTriggerState::Explode() {
    // An actor that is being destroyed does not explode, where one might expect any trigger to do:
    // its level is going, and the explosion would outlive it.
    if (GetActor()->IsBeingDestroyed()) return;
    // The pool is read from its variable at this moment, so one that was set after the binding is
    // the one used.
    Spawn(_modelGameObjectPool->Value(), _explosionPrefab, _explosionActorBlackboardKey);
}

void OnBoolExplosionState::Describe(TypeBuilder<OnBoolExplosionState> type) {
    type.Base<ExplosionTriggerState>().Field("_shouldDieCVK", &OnBoolExplosionState::_shouldDieCVK);
}

void OnBoolExplosionState::OnEnter() {
    BindSpawn();
    OnChange(Bind(_shouldDieCVK), &OnBoolExplosionState::OnShouldDieChanged);
}

// The change back to false passes without effect and merely readies the flag for its next rise.
void OnBoolExplosionState::OnShouldDieChanged(bool newValue) {
    if (newValue) Explode();
}

void OnFloatExplosionState::Describe(TypeBuilder<OnFloatExplosionState> type) {
    type.Base<ExplosionTriggerState>()
        .Field("_currentValueCVK", &OnFloatExplosionState::_currentValueCVK)
        .Field("_desiredValueCVK", &OnFloatExplosionState::_desiredValueCVK);
}

void OnFloatExplosionState::OnEnter() {
    _currentValue = Bind(_currentValueCVK);
    OnChange(_currentValue, &OnFloatExplosionState::CheckValue);
    _desiredValue = Bind(_desiredValueCVK);
    BindSpawn();
}

// With a desired value of 3, a current value that goes through 2, 3 and 4 explodes at 3 and again
// at 4. A change of the desired value alone sets off nothing, as it is merely read here.
void OnFloatExplosionState::CheckValue() {
    if (_currentValue->Value() >= _desiredValue->Value()) Explode();
}

void ExplodeOnAnimationEventTrackState::Describe(
    TypeBuilder<ExplodeOnAnimationEventTrackState> type) {
    using Self = ExplodeOnAnimationEventTrackState;
    type.Base<ExplosionTriggerState>()
        .Field("_animationEventDispatcherState", &Self::_animationEventDispatcherState)
        .Field("_kinemixTransition", &Self::_kinemixTransition)
        .Field("_explosionEventKey", &Self::_explosionEventKey);
}

void ExplodeOnAnimationEventTrackState::OnEnter() {
    _animationEventDispatcherState->Register(
        _kinemixTransition, _explosionEventKey,
        {this, &ExplodeOnAnimationEventTrackState::OnEventRaised});
}

// Names the same transition, key and handler as `OnEnter`, so that it is that registration which
// ends.
void ExplodeOnAnimationEventTrackState::OnExit() {
    _animationEventDispatcherState->Unregister(
        _kinemixTransition, _explosionEventKey,
        {this, &ExplodeOnAnimationEventTrackState::OnEventRaised});
}

}  // namespace QZ::Game
