#include "game/combat/explosions/ExplosionStates.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::Game {

void ExplosionRadiusMoveState::Describe(TypeBuilder<ExplosionRadiusMoveState> type) {
    using Self = ExplosionRadiusMoveState;
    type.Base<MonoStateComponent>()
        .Field("_collider", &Self::_collider)
        .Field("_explosionCurve", &Self::_explosionCurve)
        .Field("_explosionTimer", &Self::_explosionTimer)
        .Field("_explosionRange", &Self::_explosionRange)
        .Field("_explosionScaleOptCVK", &Self::_explosionScaleOptCVK)
        .Field("_radiusCVK", &Self::_radiusCVK);
}

void ExplosionRadiusMoveState::OnEnter() {
    const Var<float> scale = BindOptional(_explosionScaleOptCVK);
    GetActor()->MovementTransform()->SetLocalScale(Vector3(scale ? scale->Value() : 1));
    _collider->SetRadius(FirstRadius);
    _collider->SetEnabled(true);
    _radius = Bind(_radiusCVK);
    _explosionTimer.Reset();
    Listen(StaticUpdater::Instance(), StaticUpdater::onUpdate(), &ExplosionRadiusMoveState::Grow);
}

void ExplosionRadiusMoveState::OnExit() {
    StopListening();
    _collider->SetEnabled(false);
}

void ExplosionRadiusMoveState::Grow() {
    // A frame that is under way still reaches a state that has just exited.
    if (!IsRunning()) return;
    _explosionTimer.Tick();
    // One might expect the timer's share alone, but a growth without a duration has no share to
    // give: once its timer has run out it stands at its end.
    const float progress = _explosionTimer.IsFinished() ? 1 : _explosionTimer.Percentage();
    const float radius =
        Lerp(_explosionRange.x, _explosionRange.y, _explosionCurve.Evaluate(progress));
    _collider->SetRadius(radius);
    _radius->SetValue(radius);
    if (_explosionTimer.IsFinished()) GetActor()->Stop();
}

void ExplosionStoppingState::Describe(TypeBuilder<ExplosionStoppingState> type) {
    type.Base<MonoStateComponent>()
        .Field("_waitedParticle", &ExplosionStoppingState::_waitedParticle)
        .Field("_memberBehaviour", &ExplosionStoppingState::_memberBehaviour);
}

void ExplosionStoppingState::OnEnter() {
    Listen(StaticUpdater::Instance(), StaticUpdater::onUpdate(),
           &ExplosionStoppingState::WatchParticles);
}

void ExplosionStoppingState::OnExit() {
    _memberBehaviour->ReturnPool();
}

void ExplosionStoppingState::WatchParticles() {
    // A frame that is under way still reaches a state that has just exited.
    if (IsRunning() && _waitedParticle->IsStopped()) Finish();
}

}  // namespace QZ::Game
