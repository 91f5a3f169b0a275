#pragma once

// States that set off an explosion when something happens to their actor.
#include "game/characters/animation/AnimationEventDispatcher.h"
#include "game/combat/explosions/ExplosionSpawnerState.h"

namespace QZ::Game {

class ExplosionTriggerState : public ExplosionSpawnerState {
public:
    static void Describe(TypeBuilder<ExplosionTriggerState> type);

protected:
    ExplosionTriggerState() = default;

    /// Binds the pool and the scale definer that `Explode` uses.
    void BindSpawn();
    /// An actor that is only going with its scene does not explode.
    void Explode();

private:
    Ref<IGameObjectPoolKeeperCVK> _modelGameObjectPoolCVK;
    Var<Ref<IGameObjectPoolKeeper>> _modelGameObjectPool;
    Ref<IVariableBlackboardCVK> _explosionActorBlackboardKey;
    Ref<GameObject> _explosionPrefab;
};

class OnEnterExplosionState : public ExplosionTriggerState {
public:
    static void Describe(TypeBuilder<OnEnterExplosionState> type) {
        type.Base<ExplosionTriggerState>();
    }

private:
    void OnEnter() override {
        BindSpawn();
        Explode();
    }
};

/// Explodes each time a flag turns true.
class OnBoolExplosionState : public ExplosionTriggerState {
public:
    static void Describe(TypeBuilder<OnBoolExplosionState> type);

private:
    void OnEnter() override;
    void OnShouldDieChanged(bool newValue);

    Ref<boolCVK> _shouldDieCVK;
};

/// Explodes at every change that leaves a value at or above another.
class OnFloatExplosionState : public ExplosionTriggerState {
public:
    static void Describe(TypeBuilder<OnFloatExplosionState> type);

private:
    void OnEnter() override;
    void CheckValue();

    Ref<floatCVK> _currentValueCVK, _desiredValueCVK;
    Var<float> _currentValue, _desiredValue;
};

/// Explodes at an event of an animation.
class ExplodeOnAnimationEventTrackState : public ExplosionTriggerState {
public:
    static void Describe(TypeBuilder<ExplodeOnAnimationEventTrackState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    /// The pool and the scale definer are bound anew at each event.
    void OnEventRaised() {
        BindSpawn();
        Explode();
    }

    Ref<AnimationEventDispatcherState> _animationEventDispatcherState;
    Ref<KinemixTransition> _kinemixTransition;
    Ref<AnimationEventKey> _explosionEventKey;
};

}  // namespace QZ::Game
