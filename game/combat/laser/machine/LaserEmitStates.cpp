/*
 * Runs the laser's visible phases. LaserEmittingState turns on the line and the emitting
 * particles, redraws each frame from the hit point in the blackboard, and turns everything off
 * when it is left. LaserEmitStoppingState waits until both particle systems are quiet. Both hook
 * their frame work up through EveryFrame, and LaserParticleState::OnExit ends it.
 */
#include "game/combat/laser/machine/LaserEmitStates.h"

#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

void LaserParticleState::Describe(TypeBuilder<LaserParticleState> type) {
    type.Base<MonoStateComponent>()
        .Field("_isHittingSurfaceCVK", &LaserParticleState::_isHittingSurfaceCVK)
        .Field("_emittingParticleCVK", &LaserParticleState::_emittingParticleCVK)
        .Field("_hittingParticleCVK", &LaserParticleState::_hittingParticleCVK);
}

void LaserParticleState::OnEnter() {
    _emittingParticle = Bind(_emittingParticleCVK);
    _hittingParticle = Bind(_hittingParticleCVK);
}

void LaserParticleState::EveryFrame(const Listener<>& work) {
    const Ref<IUpdateBehaviour> actor = UpdateBehaviour();
    _frames.Add(GetMainBehaviour(), actor ? actor->onUpdate() : StaticUpdater::onUpdate(), work);
}

void LaserEmittingState::Describe(TypeBuilder<LaserEmittingState> type) {
    type.Base<LaserParticleState>()
        .Base<LaserLine>()
        .Field("_lineRendererCVK", &LaserEmittingState::_lineRendererCVK)
        .Field("_positionsCVK", &LaserEmittingState::_positionsCVK)
        .Field("_laserHitPointCVK", &LaserEmittingState::_laserHitPointCVK)
        .Field("_laserHitNormalCVK", &LaserEmittingState::_laserHitNormalCVK);
}

void LaserEmittingState::OnEnter() {
    _positions = Bind(_positionsCVK);
    _laserHitPoint = Bind(_laserHitPointCVK);
    _laserHitNormal = Bind(_laserHitNormalCVK);
    _hittingParticle = Bind(_hittingParticleCVK);
    _emittingParticle = Bind(_emittingParticleCVK);
    _isHittingSurface = Bind(_isHittingSurfaceCVK);
    _lineRenderer = Bind(_lineRendererCVK);
    _lineRenderer->Value()->SetEnabled(true);
    _emittingParticle->Value()->Play();
    // Comes last, since Draw reads the variables bound above.
    EveryFrame({this, &LaserEmittingState::Draw});
}

void LaserEmittingState::OnExit() {
    // The frame work must end first: a later Draw could start the sparks again after they were
    // stopped below.
    LaserParticleState::OnExit();
    _lineRenderer->Value()->SetEnabled(false);
    _emittingParticle->Value()->Stop();
    _hittingParticle->Value()->Stop();
}

void LaserEmittingState::Draw() {
    LineRenderer& line = *_lineRenderer->Value();
    ParticleSystem& sparks = *_hittingParticle->Value();
    const Vector3 end = _laserHitPoint->Value();
    // Takes the length measured at the end of the previous Draw, so the textures follow the line
    // one frame later.
    ApplyTiling(line);
    Bend(line, *GetTransform(), end, *_positions->Value());
    // Acts only when the flag and the particles disagree, so a lasting hit does not call Play anew
    // each frame.
    if (_isHittingSurface->Value() != sparks.IsPlaying())
        sparks.IsPlaying() ? sparks.Stop() : sparks.Play();
    PlaceOnSurface(*sparks.GetTransform(), end, _laserHitNormal->Value());
    MeasureTiling(*GetTransform(), end);
}

void LaserEmitStoppingState::OnEnter() {
    // The base binds the two particle variables that FinishIfQuiet reads, so it has to run before
    // the frame work is hooked up.
    LaserParticleState::OnEnter();
    EveryFrame({this, &LaserEmitStoppingState::FinishIfQuiet});
}

void LaserEmitStoppingState::FinishIfQuiet() {
    // Both must have stopped: sparks that outlive the emitting particles keep this phase open.
    if (_emittingParticle->Value()->IsStopped() && _hittingParticle->Value()->IsStopped()) Finish();
}

}  // namespace QZ::Game
