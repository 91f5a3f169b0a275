#pragma once

// The phases of a projectile that is built from states.
#include "game/combat/explosions/ExplosionSpawnerState.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

class ProjectileInitialize : public MonoStateComponent {};
class ProjectileInactive : public MonoStateComponent {};

class ProjectileBeginning : public MonoStateComponent {
    void OnEnter() override { Finish(); }
};

/// Pushes the body, with a force of constant size, towards the velocity that it chose on entry.
class ProjectileMovementState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ProjectileMovementState> type);

private:
    void OnEnter() override;
    void Steer();

    Ref<IVariableBlackboardCVK> _launcherBlackboardCVK;
    Ref<floatCVK> _moveSpeedCVK;
    Ref<RigidbodyCVK> _rigidbodyCVK;
    /// Its value is used as it is, in place of the forward axis.
    Ref<Vector3CVK> _targetPositionOptCVK;
    float _movementControlPower = 50;
    Var<Ref<Rigidbody>> _rigidbody;
    Vector3 _desiredVelocity;
};

/// Explodes, unless the projectile is only going with its scene. The exit returns it to its pool.
class ProjectileStopping : public ExplosionSpawnerState {
public:
    static void Describe(TypeBuilder<ProjectileStopping> type);

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<IGameObjectPoolKeeperCVK> _poolModelCVK;
    Ref<GameObjectCVK> _explosionPrefabCVK;
    Ref<IVariableBlackboardCVK> _explosionActorBlackboardCVK;
    Ref<GameObjectPoolMemberBehaviour> _poolMember;
};

}  // namespace QZ::Game
