#pragma once

// The phases of a `LaserStateMachine` that can be seen.
#include "game/combat/laser/LaserLine.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// A phase that works on the particles at the laser's two ends.
class LaserParticleState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<LaserParticleState> type);

protected:
    void OnEnter() override;
    /// A gun has no frame event of its own, so there the frame relay stands in.
    void EveryFrame(const Listener<>& work);
    void OnExit() override { _frames.Clear(); }

    Ref<boolCVK> _isHittingSurfaceCVK;
    Ref<ParticleSystemCVK> _emittingParticleCVK, _hittingParticleCVK;
    Var<Ref<ParticleSystem>> _emittingParticle, _hittingParticle;

private:
    Subscriptions _frames;
};

/// Draws the laser from its own object to a point that others keep in the blackboard.
class LaserEmittingState : public LaserParticleState, public LaserLine {
public:
    static void Describe(TypeBuilder<LaserEmittingState> type);
    LaserEmittingState() : LaserLine(0, 0.01f) {}

private:
    void OnEnter() override;
    void OnExit() override;
    void Draw();

    Ref<LineRendererCVK> _lineRendererCVK;
    Ref<ListVector3CVK> _positionsCVK;
    Ref<Vector3CVK> _laserHitPointCVK, _laserHitNormalCVK;
    Var<bool> _isHittingSurface;
    Var<Ref<LineRenderer>> _lineRenderer;
    Var<SharedList<Vector3>> _positions;
    Var<Vector3> _laserHitPoint, _laserHitNormal;
};

/// Finishes when the particles have died out.
class LaserEmitStoppingState : public LaserParticleState {
private:
    void OnEnter() override;
    void FinishIfQuiet();
};

class LaserEmitStoppedState : public MonoStateComponent {};

}  // namespace QZ::Game
