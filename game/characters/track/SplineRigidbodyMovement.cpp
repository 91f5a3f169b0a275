#include "game/characters/track/SplineRigidbodyMovement.h"

namespace QZ::Game {

void SplineRigidbodyMovement::Describe(TypeBuilder<SplineRigidbodyMovement> type) {
    using Self = SplineRigidbodyMovement;
    type.Base<Component>()
        .Field("_stopAtEnd", &Self::_stopAtEnd)
        .Field("_canMove", &Self::_canMove)
        .Field("_moveSpeed", &Self::_moveSpeed)
        .Field("_spline", &Self::_spline)
        .Field("_currentTraveledDistance", &Self::_currentTraveledDistance)
        .Field("_rigidbody", &Self::_rigidbody)
        .Method("ResetAndMove", &Self::ResetAndMove);
}

void SplineRigidbodyMovement::ResetAndMove(float startingTraveledDistance) {
    _currentTraveledDistance = std::min(startingTraveledDistance, _spline->Length());
    CheckForEnd(_currentTraveledDistance);
    Pull();
}

void SplineRigidbodyMovement::WhenStarted() {
    _currentTraveledDistance = Wrapped(_currentTraveledDistance);
    _rigidbody->MovePosition(FaceAlong());
    _canSendEndEvent = true;
}

void SplineRigidbodyMovement::EachPhysicsStep() {
    const float next = _currentTraveledDistance + _moveSpeed * Time::FixedDeltaTime();
    CheckForEnd(next);
    if (_canMove) _currentTraveledDistance = Wrapped(next);
    Pull();
}

float SplineRigidbodyMovement::ShareOf(float distance) const {
    return _spline->Length() > 0 ? distance / _spline->Length() : 0;
}

float SplineRigidbodyMovement::Wrapped(float distance) const {
    return _spline->Length() > 0 ? std::fmod(distance, _spline->Length()) : 0;
}

void SplineRigidbodyMovement::CheckForEnd(float distance) {
    _isAtEnd = ShareOf(distance) >= 1;
    if (!_isAtEnd || !_stopAtEnd) return;
    _currentTraveledDistance = _spline->Length();
    _canMove = false;
}

Vector3 SplineRigidbodyMovement::FaceAlong() {
    const float parameter = _spline->ParameterAtDistance(_currentTraveledDistance);
    _rigidbody->MoveRotation(LookRotation(_spline->WorldTangent(parameter)));
    _percentage = ShareOf(_currentTraveledDistance);
    return _spline->WorldPosition(parameter);
}

void SplineRigidbodyMovement::Pull() {
    _rigidbody->SetVelocity((FaceAlong() - _rigidbody->Position()) * _moveSpeed);
    // One might clear the flag once the event has been heard, but a listener that moves the body
    // on past the end from inside it would then hear the event again, without end: it goes first.
    if (_isAtEnd && std::exchange(_canSendEndEvent, false)) onEndReached.Raise();
}

}  // namespace QZ::Game
