/*
 * Drives a rigidbody from a requested velocity, one physics step at a time. On entry the variables
 * are bound, the handler receives the body, and only then is the fixed update registered. Each
 * step pushes the body and then publishes the velocity it reports.
 */
#include "game/characters/movement/PhysicalMovementState.h"

#include "engine/physics/Rigidbody.h"

namespace QZ::Game {

void PlaneMovementState::Describe(TypeBuilder<PlaneMovementState> type) {
    using Self = PlaneMovementState;
    type.Base<MonoStateComponent>()
        .Field("_mainRigidbodyCVK", &Self::_mainRigidbodyCVK)
        .Field("_calculatedVelocityCVK", &Self::_calculatedVelocityCVK)
        .Field("_groundNormalCVK", &Self::_groundNormalCVK)
        .Field("_groundFrictionCVK", &Self::_groundFrictionCVK)
        .Field("_airFrictionCVK", &Self::_airFrictionCVK)
        .Field("_isOnGroundCVK", &Self::_isOnGroundCVK)
        .Field("_applyGroundSnap", &Self::_applyGroundSnap)
        .Field("_doNotRotate", &Self::_doNotRotate);
}

// Must run before HoldBody and PushBody, since both read the variables bound here.
void PlaneMovementState::BindMovement() {
    _mainRigidbody = Bind(_mainRigidbodyCVK);
    _calculatedVelocity = Bind(_calculatedVelocityCVK);
    _groundFriction = Bind(_groundFrictionCVK);
    _airFriction = Bind(_airFrictionCVK);
    _isOnGround = Bind(_isOnGroundCVK);
    _groundNormal = Bind(_groundNormalCVK);
}

void PlaneMovementState::PushBody() {
    // Friction, ground contact and normal are read anew at each step, so a change made by another
    // component counts from the next step without rebinding.
    _movementHandler.UpdateMovement(_calculatedVelocity->Value(), _mainRigidbody->Value(),
                                    _groundFriction->Value(), _airFriction->Value(),
                                    _isOnGround->Value(), _applyGroundSnap, _doNotRotate,
                                    _groundNormal->Value());
}

void PhysicalMovementState::Describe(TypeBuilder<PhysicalMovementState> type) {
    type.Base<PlaneMovementState>().Field("_currentVelocityCVK",
                                          &PhysicalMovementState::_currentVelocityCVK);
}

void PhysicalMovementState::OnEnter() {
    BindMovement();
    _currentVelocity = Bind(_currentVelocityCVK);
    HoldBody();
    OnFixedUpdate(&PhysicalMovementState::Move);
}

void PhysicalMovementState::Move() {
    PushBody();
    // Taken from the body and not from the request, so readers see the actual velocity even where
    // the two differ.
    _currentVelocity->SetValue(_mainRigidbody->Value()->Velocity());
}

}  // namespace QZ::Game
