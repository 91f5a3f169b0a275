/*
 * Runs a pooled beam from its beginning to its return to the pool. Initialising looks up its
 * variables, sets key movers to work on the two bend curves and subscribes to the raycast detector
 * and to the actor's own begin and stop events. While the beam runs, a frame casts a ray,
 * publishes the result in the blackboard and redraws the line. The detector's events drive the hit
 * particles and the listeners. Stopping hides the line at once and then waits for the particles.
 */
#include "game/combat/laser/LaserBehaviour.h"

#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::Game {

void LaserBehaviour::Describe(TypeBuilder<LaserBehaviour> type) {
    using Self = LaserBehaviour;
    type.Base<RunnableActor>()
        .Base<LaserLine>()
        .Field("_memberBehaviour", &Self::_memberBehaviour)
        .Field("_startHitTargetActionKey", &Self::_startHitTargetActionKey)
        .Field("_stopHitTargetActionKey", &Self::_stopHitTargetActionKey)
        .FieldPair("_transformActionKeyInvokables", &Self::_transformActionKeyInvokables)
        .FieldPair("_serialized", &Self::_serialized, "_serializedJson_serialized",
                   "_serializedObjects_serialized")
        .Field("_launcherBlackboardCVK", &Self::_launcherBlackboardCVK)
        .Field("_maxLengthCVK", &Self::_maxLengthCVK)
        .Field("_laserRaycastHitCVK", &Self::_laserRaycastHitCVK)
        .Field("_lineRenderer", &Self::_lineRenderer)
        .Field("_hitEffectParent", &Self::_hitEffectParent)
        .Field("_emittingParticles", &Self::_emittingParticles)
        .Field("_hitParticles", &Self::_hitParticles)
        .Field("_controlledIndexes", &Self::_controlledIndexes)
        .Field("_raycastDetector", &Self::_raycastDetector);
}

void LaserBehaviour::InitializeAction() {
    _maxLength = _maxLengthCVK->Get(GetVariableBlackboard());
    _laserRaycastHit = _laserRaycastHitCVK->Get(GetVariableBlackboard());
    _launcherBlackboard = _launcherBlackboardCVK->Get(GetVariableBlackboard());
    // Each listed index gets a mover on both curves, so three indexes make six movers.
    for (AnimationCurve* curve : {&_horizontalMoveCurve, &_verticalMoveCurve}) {
        for (const int index : _controlledIndexes)
            _keyMovers.push_back(MakeShared<KeyMover>(index, *curve));
    }
    _emittingParticles->Stop();
    _subscriptions.Add(this, _raycastDetector.onStartHitTarget,
                       {this, &LaserBehaviour::OnStartHitTarget});
    _subscriptions.Add(this, _raycastDetector.onStopHitTarget,
                       {this, &LaserBehaviour::OnStopHitTarget});
    _subscriptions.Add(this, onActorBegin(), {this, &LaserBehaviour::OnBegun});
    _subscriptions.Add(this, onActorStopped(), {this, &LaserBehaviour::OnStopped});
}

// Undoes what `InitializeAction` added, so that a later initialisation does not subscribe twice or
// put a second mover on a key.
void LaserBehaviour::FinishAction() {
    _subscriptions.Clear();
    _keyMovers.clear();
}

void LaserBehaviour::OnStartBeginning() {
    if (CanDebug()) Log::Info("STARTING LASER", this);
    // The object is reused, so a stop that was put off in an earlier run must not carry over into
    // this one.
    _stopsOnceBegun = false;
    _lineRenderer->SetEnabled(true);
    // With its end at its own origin, the line does not show the positions of its last use before
    // the first update.
    SetLaserPositions(GetTransform()->Position());
    _emittingParticles->Play();
}

void LaserBehaviour::OnBegun() {
    if (_stopsOnceBegun) Stop();
}

// A stop that comes while the beam is still beginning waits until it has begun, where one might
// expect it refused: the launcher forgets the beam all the same, which would then drain on for
// good.
void LaserBehaviour::Stop() {
    if (IsBeginning()) {
        _stopsOnceBegun = true;
    } else {
        // The qualified name matters: a plain `Stop()` would call this override again.
        RunnableActor::Stop();
    }
}

void LaserBehaviour::OnStartStopping() {
    if (CanDebug()) Log::Info("STOPPING LASER", this);
    TellListeners(_stopHitTargetActionKey, _currentTarget);
    _lineRenderer->SetEnabled(false);
    _emittingParticles->Stop();
    _hitParticles->Stop();
    _raycastDetector.Reset();
}

// Both particle systems must have ended, so that particles already in the air are not cut off when
// `OnStopped` returns the object to its pool.
void LaserBehaviour::StoppingUpdate(bool& isDone) {
    isDone = _hitParticles->IsStopped() && _emittingParticles->IsStopped();
}

void LaserBehaviour::OnStopped() {
    _memberBehaviour->ReturnPool();
}

void LaserBehaviour::EachFrame() {
    if (IsReadyForUpdate()) UpdateLaser();
}

void LaserBehaviour::UpdateLaser() {
    ApplyTiling(*_lineRenderer);
    const Transform& own = *GetTransform();
    RaycastHit hit;
    const bool hits = _raycastDetector.Raycast(hit, own.Position(), own.Forward(),
                                               _maxLength->Value(), _serialized.TestableTagSet);
    // Written on a miss too, from a hit that is fresh in each call, so that readers of the
    // variable are not left with the hit of an earlier frame.
    _laserRaycastHit->SetValue(hit);
    hits ? UpdateHitEffects(hit) : UpdateNoHitEffects();
}

void LaserBehaviour::UpdateHitEffects(const RaycastHit& hit) {
    SetLaserPositions(hit.point);
    PlaceOnSurface(*_hitEffectParent->GetTransform(), hit.point, hit.normal);
    MeasureTiling(*GetTransform(), hit.point);
}

void LaserBehaviour::UpdateNoHitEffects() {
    const Transform& own = *GetTransform();
    // From (0, 1, 0) along (0, 0, 1) with a maximum length of 20, the beam ends at (0, 1, 20).
    const Vector3 end = own.Position() + own.Forward() * _maxLength->Value();
    SetLaserPositions(end);
    _lineRenderer->SetPosition(1, end);
    // The hit effect follows the far end without a hit as well, but keeps its rotation, since
    // there is no surface to turn it to.
    _hitEffectParent->GetTransform()->SetPosition(end);
    MeasureTiling(own, end);
}

void LaserBehaviour::SetLaserPositions(Vector3 endPoint) {
    Bend(*_lineRenderer, *GetTransform(), endPoint, _positions);
}

void LaserBehaviour::OnStartHitTarget(const Ref<Transform>& target, const RaycastHit&) {
    // Once stopping, a new target is not announced: its listeners would never hear the stop, which
    // was sent already.
    if (IsStopping()) return;
    _hitParticles->Play();
    // Kept so that `OnStartStopping` can tell the listeners which target the beam leaves.
    _currentTarget = target;
    TellListeners(_startHitTargetActionKey, target);
}

void LaserBehaviour::OnStopHitTarget(const Ref<Transform>& target, const RaycastHit&) {
    _hitParticles->Stop();
    TellListeners(_stopHitTargetActionKey, target);
}

void LaserBehaviour::TellListeners(const Ref<TransformActionKey>& key,
                                   const Ref<Transform>& target) {
    // Every listener gets the start key as well as the stop key, and has to tell them apart
    // itself.
    for (const auto& listener : _transformActionKeyInvokables) listener->Invoke(key, target);
}

}  // namespace QZ::Game
