#pragma once

// An explosion's active and stopping states.
#include "game/Namespace.h"
#include "vorlund-core/foundation/time/Timer.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Engine {
class ParticleSystem;
class SphereCollider;
}  // namespace QZ::Vorlund::Engine

namespace QZ::Game {

/// Grows a sphere along a curve, and then stops the actor. What the sphere does to those whom it
/// touches is up to other states.
class ExplosionRadiusMoveState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ExplosionRadiusMoveState> type);

private:
    static constexpr float FirstRadius = 0.1f;

    void OnEnter() override;
    void OnExit() override;
    void Grow();

    Ref<SphereCollider> _collider;
    AnimationCurve _explosionCurve;
    Timer _explosionTimer;
    /// The radii at 0 and at 1 of the curve.
    Vector2 _explosionRange;
    Ref<floatCVK> _explosionScaleOptCVK, _radiusCVK;
    Var<float> _radius;
};

/// Finishes when the particles have ended, and returns the explosion to its pool at the exit.
class ExplosionStoppingState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ExplosionStoppingState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void WatchParticles();

    Ref<ParticleSystem> _waitedParticle;
    Ref<GameObjectPoolMemberBehaviour> _memberBehaviour;
};

}  // namespace QZ::Game
