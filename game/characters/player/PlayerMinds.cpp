/*
 * Makes the hero run along a spline by writing a desired velocity on every update. The shared base
 * finds the nearest place on the track and multiplies the tangent there by a speed. The gameplay
 * mind chooses that speed by whether enemies are detected, may turn the result into a facing
 * frame, and reacts to winning. The ending mind reuses the same run and moves the aim target ahead
 * of the hero.
 */
#include "game/characters/player/PlayerMinds.h"

#include "engine/spline/SinuoSpline.h"

namespace QZ::Game {

void TrackMindState::Describe(TypeBuilder<TrackMindState> type) {
    type.Base<MonoStateComponent>()
        .Field("_movementSplineCVK", &TrackMindState::_movementSplineCVK)
        .Field("_desiredVelocityCVK", &TrackMindState::_desiredVelocityCVK)
        .Field("_moveSpeedCVK", &TrackMindState::_moveSpeedCVK)
        .Field("_moveTransformCVK", &TrackMindState::_moveTransformCVK);
}

// Derived states call this on entry, before RunAlongTrack reads the variables.
void TrackMindState::BindTrack() {
    _movementSpline = Bind(_movementSplineCVK);
    _desiredVelocity = Bind(_desiredVelocityCVK);
    _moveSpeed = Bind(_moveSpeedCVK);
    _moveTransform = Bind(_moveTransformCVK);
}

void TrackMindState::RunAlongTrack(float speed) {
    const Ref<SinuoSpline> track = _movementSpline->Value();
    // Looked up from the position each time and not advanced by speed, so a hero pushed aside or
    // moved elsewhere still gets the tangent of the nearest place.
    mTF = track->NearestParameter(_moveTransform->Value()->LocalPosition());
    // A tangent of (0, 0, 1) at speed 6 asks for (0, 0, 6).
    _desiredVelocity->SetValue(track->LocalTangent(mTF) * speed);
}

void PlayerGameplayAliveMindState::Describe(TypeBuilder<PlayerGameplayAliveMindState> type) {
    using Self = PlayerGameplayAliveMindState;
    type.Base<TrackMindState>()
        .Field("_enemyDetectorCVK", &Self::_enemyDetectorCVK)
        .Field("_noEnemyMoveSpeedCVK", &Self::_noEnemyMoveSpeedCVK)
        .Field("_facingTransformCVK", &Self::_facingTransformCVK)
        .Field("_isPlayerWonCVK", &Self::_isPlayerWonCVK)
        .Field("_weaponActorCVK", &Self::_weaponActorCVK)
        .Field("_firingModeCVK", &Self::_firingModeCVK)
        .Field("_playerWonFiringMode", &Self::_playerWonFiringMode)
        .Field("_lockedVariablesOnWin", &Self::_lockedVariablesOnWin);
}

void PlayerGameplayAliveMindState::OnEnter() {
    // May stay unbound, in which case Run leaves the velocity in track space.
    _facingTransform = BindOptional(_facingTransformCVK);
    _noEnemyMoveSpeed = Bind(_noEnemyMoveSpeedCVK);
    _enemyDetector = Bind(_enemyDetectorCVK);
    _weaponActor = Bind(_weaponActorCVK);
    const Var<bool> isPlayerWon = Bind(_isPlayerWonCVK);
    BindTrack();
    OnChange(isPlayerWon, &PlayerGameplayAliveMindState::OnPlayerWonChanged);
    OnUpdate(&PlayerGameplayAliveMindState::Run);
}

void PlayerGameplayAliveMindState::Run() {
    const bool isAlone = _enemyDetector->Value()->DetectedActors().empty();
    // The choice is made on every update, so the speed changes as soon as the detector's list
    // fills or empties.
    RunAlongTrack((isAlone ? _noEnemyMoveSpeed : _moveSpeed)->Value());
    if (!_facingTransform) return;
    const Ref<Transform> facing = _facingTransform->Value();
    // Replaces the value RunAlongTrack has just written. Scale is applied per axis before turning:
    // (0, 0, 6) under a world scale of 2 becomes (0, 0, 12), then rotates with the facing.
    _desiredVelocity->SetValue(
        facing->TransformDirection(_desiredVelocity->Value() * facing->WorldScale()));
}

void PlayerGameplayAliveMindState::OnPlayerWonChanged(bool hasWon) {
    // A change back to false undoes nothing: the locks and the firing mode stay.
    if (!hasWon) return;
    // The keys may hold different value types, so each variable is reached through its boxed form,
    // on this actor's own blackboard.
    for (const auto& key : _lockedVariablesOnWin)
        key->GetCustomVariableBoxed(GetVariableBlackboard())->SetIsLocked(true);
    // Looked up on the weapon's blackboard, not the hero's, because the firing mode belongs to the
    // weapon actor.
    _firingModeCVK->Get(_weaponActor->Value()->GetVariableBlackboard())
        ->SetValue(_playerWonFiringMode);
}

void PlayerEndingAliveMindState::Describe(TypeBuilder<PlayerEndingAliveMindState> type) {
    type.Base<TrackMindState>().Field("_aimTargetCVK", &PlayerEndingAliveMindState::_aimTargetCVK);
}

void PlayerEndingAliveMindState::OnEnter() {
    _aimTarget = Bind(_aimTargetCVK);
    BindTrack();
    OnUpdate(&PlayerEndingAliveMindState::Run);
}

void PlayerEndingAliveMindState::Run() {
    constexpr float AimSpeed = 5;
    RunAlongTrack(_moveSpeed->Value());
    // Height is dropped before normalizing, so the goal lies one unit away on the level: (3, 2, 4)
    // becomes (3, 0, 4), then (0.6, 0, 0.8).
    const Vector3 ahead = Normalized(_desiredVelocity->Value() * Vector3(1, 0, 1));
    const Vector3 goal = GetActor()->MovementTransform()->Position() + ahead;
    const Ref<Transform> aim = _aimTarget->Value();
    // Limits the aim to 5 units a second, or 0.1 in a frame of 0.02 s, and stops at the goal
    // without overshooting.
    aim->SetPosition(MoveTowards(aim->Position(), goal, Time::DeltaTime() * AimSpeed));
}

}  // namespace QZ::Game
