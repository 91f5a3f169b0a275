// Following the path.
#include "vorlund-core/movement/PathfindingCalculator.h"

namespace QZ::Vorlund::Core {

namespace {

/// The share of the top speed that is left to a mover that is stopped or has no path.
constexpr float IdleSlowdown = 0.04f;

}  // namespace

void PathfindingCalculator::CalculateMovement() {
    Vector3 nextPosition;
    Quaternion nextRotation;
    // The two outputs are dropped; the results are left in `_velocity2D` and `_finalVelocity2D`.
    MovementUpdate(Time::FixedDeltaTime(), nextPosition, nextRotation);
}

void PathfindingCalculator::MovementUpdate(float deltaTime, Vector3& nextPosition,
                                           Quaternion& nextRotation) {
    // Kept with `lastDeltaPosition`, so that `CalculateNextRotation` can work out the speed of
    // this step.
    lastDeltaTime = deltaTime;
    nextPosition = Vector3(0);
    nextRotation = Quaternion();

    const Vector3 position = _rigidbody->Position();
    // The followed point moves ahead first, because the steering offset and the distance to the
    // end are both read from it.
    interpolator.MoveToCircleIntersection(position, _pickNextWaypointDist, movementPlane);
    const Vector2 offset = movementPlane.ToPlane(SteeringTarget() - position);
    const float distanceToEnd =
        Length(offset) + (IsFollowingPath() ? interpolator.RemainingDistance() : 0);
    const bool reached = IsFollowingPath() && distanceToEnd <= _endReachedDistance;
    // The exchange must stand first in the condition: it stores the new state on every step, even
    // when that is false. The event is raised just on the step where the state turns true, and
    // `Steer` then sees the fresh flag.
    if (!std::exchange(_reachedEndOfPath, reached) && reached) onTargetReached.Raise();

    Steer(offset, distanceToEnd, deltaTime);
    if (rvoController) {
        // The target given to avoidance never lies beyond the path's end: a velocity of 5 with 2
        // left gives a point 2 ahead.
        const Vector3 ahead = movementPlane.ToWorld(ClampMagnitude(_velocity2D, distanceToEnd), 0);
        rvoController->SetTarget(position + ahead, Length(_velocity2D), _maxSpeed);
    }
    _finalVelocity2D = lastDeltaPosition =
        CalculateDeltaToMoveThisFrame(movementPlane.ToPlane(position), distanceToEnd, deltaTime);
}

void PathfindingCalculator::Steer(Vector2 offset, float distanceToEnd, float deltaTime) {
    // The default of -2.5 with a top speed of 4 gives -2.5 * -4 = 10, while a positive value is
    // used as it is. `SpeedFactor` changes the top speed below but not this.
    const float acceleration = _maxAcceleration * (_maxAcceleration < 0 ? -_maxSpeed : 1);
    const float topSpeed = _maxSpeed * SpeedFactor;
    const bool idle = !IsFollowingPath() || _isStopped;
    if (idle || _reachedEndOfPath) {
        // At most the whole velocity is taken away, so braking ends at zero and never reverses. At
        // speed 3, an acceleration of 10 over 0.02 seconds leaves 2.8.
        _velocity2D -= ClampMagnitude(_velocity2D, acceleration * deltaTime);
    } else {
        const Vector2 forward = movementPlane.ToPlane(_rigidbody->Rotation() * Axis::Forward);
        _velocity2D += deltaTime * Steering::AccelerationToReachPoint(
                                       offset, Normalized(offset) * topSpeed, _velocity2D,
                                       acceleration, _rotationSpeed, _maxSpeed, forward);
    }
    // With a slowdown distance of 0.1 and 0.025 left, the factor is sqrt(0.25) = 0.5. A slowdown
    // distance of zero never reaches the division.
    const float slowdown =
        distanceToEnd < _slowdownDistance ? std::sqrt(distanceToEnd / _slowdownDistance) : 1;
    // An idle mover gets the fixed share whatever its distance; one that has reached the end and
    // is not idle still gets the distance factor.
    _velocity2D = Steering::ClampVelocity(_velocity2D, topSpeed, idle ? IdleSlowdown : slowdown);
}

Vector2 PathfindingCalculator::CalculateDeltaToMoveThisFrame(Vector2 position,
                                                             float distanceToEndOfPath,
                                                             float deltaTime) {
    // The step is cut at the end of the path: speed 5 over 0.02 seconds gives 0.1, but with 0.06
    // left it gives 0.06. With avoidance on, the controller decides the step instead.
    if (!IsAvoiding()) return ClampMagnitude(_velocity2D * deltaTime, distanceToEndOfPath);
    return movementPlane.ToPlane(
        rvoController->MovementDelta(movementPlane.ToWorld(position, 0), deltaTime));
}

void PathfindingCalculator::CalculateNextRotation(float slowdown, Quaternion& nextRotation) {
    nextRotation = Rotation();
    // Too short a step would make the division below blow up, so the present rotation is kept.
    if (lastDeltaTime <= 0.00001f) return;
    Vector2 direction = _velocity2D;
    if (IsAvoiding()) {
        const Vector2 actual = lastDeltaPosition / lastDeltaTime;
        // The weight reaches 1 at about a quarter of the top speed, so a mover that really moves
        // faces where it goes, and one held in place faces where it wants to go. The small addend
        // keeps a top speed of zero from dividing by zero.
        direction = Lerp(_velocity2D, actual, Length(actual) * 4 / (_maxSpeed + 0.0001f));
    }
    // Turning stops at a slowdown of 0.3 or less and is full at 1; 0.65 gives half the rotation
    // speed.
    const float turnSpeed = _rotationSpeed * std::max(0.0f, (slowdown - 0.3f) / 0.7f);
    nextRotation = SimulateRotationTowards(direction, turnSpeed * lastDeltaTime);
}

Quaternion PathfindingCalculator::SimulateRotationTowards(Vector2 direction,
                                                          float maxDegrees) const {
    const Vector3 forward = movementPlane.ToWorld(direction, 0);
    // A zero or NaN direction gives nothing to face, so the body keeps its rotation.
    if (forward == Vector3(0) || std::isnan(forward.x)) return _rigidbody->Rotation();
    const Quaternion facing = LookRotation(forward, movementPlane.ToWorld({}, 1));
    return RotateTowards(_rigidbody->Rotation(), facing, maxDegrees);
}

void PathfindingCalculator::DrawGizmos(Gizmos& gizmos) {
    if (!_rigidbody || !_moveTransform) return;
    const Vector3 above = _rigidbody->Position() + Axis::Up;
    gizmos.Line(above, above + movementPlane.ToWorld(_finalVelocity2D, 0), Colors::White);
    gizmos.Line(Position(), SteeringTarget(), Colors::Blue);
    const auto circle = [&](float radius, float redness) {
        // The waypoint circle is pure blue, the slowdown circle halfway to red and the arrival
        // circle mostly red.
        gizmos.Circle(Position(), Axis::Up, radius, Lerp(Colors::Blue, Colors::Red, redness));
    };
    circle(_pickNextWaypointDist, 0);
    circle(_slowdownDistance, 0.5f);
    circle(_endReachedDistance, 0.8f);
}

}  // namespace QZ::Vorlund::Core
