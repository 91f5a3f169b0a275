#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/spline/SinuoSpline.h"
#include "game/Namespace.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Game {

/// Draws a body after a point that travels along a spline. The move speed is both that of the
/// point and the strength of the pull.
class SplineRigidbodyMovement : public Component {
public:
    static void Describe(TypeBuilder<SplineRigidbodyMovement> type);

    /// Otherwise it starts over.
    bool StopAtEnd() const { return _stopAtEnd; }
    void SetStopAtEnd(bool stopAtEnd) { _stopAtEnd = stopAtEnd; }
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    /// From 0 to 1; always 0 on a spline without length.
    float Percentage() const { return _percentage; }
    bool IsAtEnd() const { return _isAtEnd; }
    /// Does not set a body going again that has stopped at the end.
    void ResetAndMove(float startingTraveledDistance);

    /// Raised once only.
    Event<> onEndReached;

private:
    void WhenStarted() override;
    void EachPhysicsStep() override;
    float ShareOf(float distance) const;
    float Wrapped(float distance) const;
    void CheckForEnd(float distance);
    /// Turns the body along the spline, and gives the place where it should be.
    Vector3 FaceAlong();
    void Pull();

    bool _stopAtEnd = true;
    bool _canMove = true;
    float _moveSpeed = 0;
    Ref<SinuoSpline> _spline;
    float _currentTraveledDistance = 0;
    Ref<Rigidbody> _rigidbody;
    float _percentage = 0;
    bool _isAtEnd = false;
    bool _canSendEndEvent = false;
};

class SplineRigidbodyMovementCVK : public CustomVariableKey<Ref<SplineRigidbodyMovement>> {};

/// Only a marker.
class SplineMovement : public Component {};

}  // namespace QZ::Game
