#pragma once

#include "game/Namespace.h"
#include "vorlund-core/movement/MovementHandlers.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// A state that pushes its actor's body towards the velocity that a mind has asked for.
class PlaneMovementState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<PlaneMovementState> type);

protected:
    void BindMovement();
    /// Hands the body to the movement handler, once every variable has been bound.
    void HoldBody() { _movementHandler.Initialize(_mainRigidbody->Value()); }
    /// For one physics step.
    void PushBody();

    Var<Ref<Rigidbody>> _mainRigidbody;
    Var<Vector3> _calculatedVelocity;

private:
    Ref<RigidbodyCVK> _mainRigidbodyCVK;
    Ref<Vector3CVK> _calculatedVelocityCVK, _groundNormalCVK;
    Ref<floatCVK> _groundFrictionCVK, _airFrictionCVK;
    Ref<boolCVK> _isOnGroundCVK;
    bool _applyGroundSnap = true;
    bool _doNotRotate = false;
    Var<Vector3> _groundNormal;
    Var<float> _groundFriction, _airFriction;
    Var<bool> _isOnGround;
    TopDownPlaneMovementHandler _movementHandler;
};

/// Brakes when no velocity is asked for, and publishes the one that the body has.
class PhysicalMovementState : public PlaneMovementState {
public:
    static void Describe(TypeBuilder<PhysicalMovementState> type);

private:
    void OnEnter() override;
    void Move();

    Ref<Vector3CVK> _currentVelocityCVK;
    Var<Vector3> _currentVelocity;
};

}  // namespace QZ::Game
