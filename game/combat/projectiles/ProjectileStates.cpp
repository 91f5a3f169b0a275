/*
 * Steers a projectile that is built from states, and ends it with an explosion. The movement state
 * fixes its desired velocity on entry and then pushes the body towards it in each physics step.
 * The stopping state spawns the explosion and finishes, and its exit gives the projectile back to
 * the pool.
 */
#include "game/combat/projectiles/ProjectileStates.h"

#include "engine/physics/Rigidbody.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::Game {

void ProjectileMovementState::Describe(TypeBuilder<ProjectileMovementState> type) {
    using Self = ProjectileMovementState;
    type.Base<MonoStateComponent>()
        .Field("_launcherBlackboardCVK", &Self::_launcherBlackboardCVK)
        .Field("_moveSpeedCVK", &Self::_moveSpeedCVK)
        .Field("_rigidbodyCVK", &Self::_rigidbodyCVK)
        .Field("_targetPositionOptCVK", &Self::_targetPositionOptCVK)
        .Field("_movementControlPower", &Self::_movementControlPower);
}

void ProjectileMovementState::OnEnter() {
    Bind(_launcherBlackboardCVK);  // Only to report its absence.
    // Held just for this method: the speed is read once, so a later change of the variable does
    // not affect a flight that has begun.
    const Var<float> moveSpeed = Bind(_moveSpeedCVK);
    _rigidbody = Bind(_rigidbodyCVK);
    const Var<Vector3> target = BindOptional(_targetPositionOptCVK);
    const Vector3 direction = target ? target->Value() : GetActor()->MovementTransform()->Forward();
    _desiredVelocity = direction * moveSpeed->Value();
    // A velocity whose x is not a number becomes zero; Steer then brakes the body instead of
    // handing it an invalid force.
    if (std::isnan(_desiredVelocity.x)) _desiredVelocity = {};
    OnFixedUpdate(&ProjectileMovementState::Steer);
}

void ProjectileMovementState::Steer() {
    Rigidbody& body = *_rigidbody->Value();
    // The mass factor makes heavy and light bodies speed up alike: at a power of 50, a mass of 1
    // is pushed with 50 and a mass of 2 with 100.
    body.AddForce(Normalized(_desiredVelocity - body.Velocity()) * body.Mass() *
                  _movementControlPower);
}

void ProjectileStopping::Describe(TypeBuilder<ProjectileStopping> type) {
    type.Base<ExplosionSpawnerState>()
        .Field("_poolModelCVK", &ProjectileStopping::_poolModelCVK)
        .Field("_explosionPrefabCVK", &ProjectileStopping::_explosionPrefabCVK)
        .Field("_explosionActorBlackboardCVK", &ProjectileStopping::_explosionActorBlackboardCVK)
        .Field("_poolMember", &ProjectileStopping::_poolMember);
}

void ProjectileStopping::OnEnter() {
    if (GetActor()->IsBeingDestroyed()) return;
    BindScaleDefiner();
    const Var<Ref<GameObject>> prefab = Bind(_explosionPrefabCVK);
    const Var<Ref<IGameObjectPoolKeeper>> pool = Bind(_poolModelCVK);
    // Has to precede Finish, because leaving the state sends the projectile back to its pool.
    Spawn(pool->Value(), prefab->Value(), _explosionActorBlackboardCVK);
    Finish();
}

void ProjectileStopping::OnExit() {
    _poolMember->ReturnPool();
}

}  // namespace QZ::Game
