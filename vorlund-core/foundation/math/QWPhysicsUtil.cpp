/*
 * Works out launch velocities that hit a point, and velocities that steer a body. Launches by
 * angle or by speed are reduced to a plane by Throw, solved there, and turned back into world
 * space by its Velocity. The launch by time needs no plane and stays in vectors;
 * CalculateArcStartForce reuses it with the world's gravity.
 */
#include "vorlund-core/foundation/math/QWPhysicsUtil.h"

#include "engine/physics/Physics.h"
#include "vorlund-core/foundation/math/QWVectorMath.h"

namespace QZ::Vorlund::Core {

namespace {

/// A throw in its own plane: `x` ahead and `y` up, against gravity of strength `g`.
struct Throw {
    Throw(Vector3 way, Vector3 gravityBase) {
        // Normalize also fills x here and g in the next statement. y comes last because it needs
        // up.
        ahead = QWVectorMath::Normalize(QWPhysicsUtil::GetHorizontalVector(way, gravityBase), x);
        up = -QWVectorMath::Normalize(gravityBase, g);
        y = Dot(way, up);
    }

    Vector3 Velocity(float radians, float speed) const {
        return (ahead * std::cos(radians) + up * std::sin(radians)) * speed;
    }

    Vector3 ahead, up;
    float x = 0, y = 0, g = 0;
};

}  // namespace

Vector3 QWPhysicsUtil::GetVerticalVector(Vector3 AtoB, Vector3 gravityBase) {
    return Project(AtoB, gravityBase);
}

Vector3 QWPhysicsUtil::GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase) {
    return ProjectOnPlane(AtoB, gravityBase);
}

Vector3 QWPhysicsUtil::HitTargetAtTime(Vector3 start, Vector3 target, Vector3 gravityBase,
                                       float time) {
    // Solves way = v * t + g * t² / 2 for v: 10 ahead in 2 seconds under a gravity of 10 takes 5
    // ahead and 10 up.
    return (target - start) / time - gravityBase * (time / 2);
}

Vector3 QWPhysicsUtil::HitTargetByAngle(Vector3 start, Vector3 target, Vector3 gravityBase,
                                        float angle) {
    const Throw way(target - start, gravityBase);
    const float radians = angle * Deg2Rad;
    const float slope = std::tan(radians);
    // For a target above the launch line, the divisor below would be negative and the root not a
    // number.
    if (std::abs(angle) == 90 || way.y / way.x > slope) return {};
    // For a target 10 ahead on level ground, at 45 degrees and g = 10, this is √50, and dividing
    // by the cosine gives a speed of 10.
    const float horizontalSpeed = std::sqrt(way.x * way.x * way.g / 2 / (way.x * slope - way.y));
    return way.Velocity(radians, horizontalSpeed / std::cos(radians));
}

std::array<Vector3, 2> QWPhysicsUtil::HitTargetBySpeed(Vector3 start, Vector3 target,
                                                       Vector3 gravityBase, float speed) {
    const Throw way(target - start, gravityBase);
    const float w = speed * speed;
    // It falls below zero beyond reach: at speed 10 and g = 10 on level ground, it is 10000 -
    // 100x², which is zero at x = 10.
    const float discriminant = w * w - way.g * (way.x * way.x * way.g + w * 2 * way.y);
    const auto arc = [&](float sign) {
        if (discriminant < 0) return way.Velocity(Pi / 4, speed);
        return way.Velocity(std::atan((w + sign * std::sqrt(discriminant)) / (way.x * way.g)),
                            speed);
    };
    return {arc(-1), arc(1)};
}

Vector3 QWPhysicsUtil::CalculateArcStartForce(Vector3 target, Vector3 origin, float time) {
    if (ApproximatelyEqual(target, origin)) return {};
    return HitTargetAtTime(origin, target, Axis::Down * std::abs(Physics::Gravity().y), time);
}

Vector3 QWPhysicsUtil::CalculateDeltaPlacementVelocity(Vector3 oldPosition, Vector3 newPosition,
                                                       float maxDistance, float speedPower,
                                                       float maxSpeed) {
    const Vector3 way = newPosition - oldPosition;
    // The speed grows with the distance up to speedPower at maxDistance: half that distance with a
    // power of 10 gives 5, before the cap at maxSpeed.
    return Normalized(way) * Clamp(Clamp01(Length(way) / maxDistance) * speedPower, 0, maxSpeed);
}

Vector3 QWPhysicsUtil::CalculateDeltaPlacementAngularVelocity(Quaternion oldRotation,
                                                              Quaternion newRotation) {
    constexpr float ShareOfTurnPerStep = 0.95f;
    const Quaternion turn = newRotation * Inverse(oldRotation);
    const Vector3 axis{turn.x, turn.y, turn.z};
    // DeltaAngle picks the short way round, so a turn of 270 degrees becomes -90 about the same
    // axis.
    const float angle = DeltaAngle(0, 2 * std::atan2(Length(axis), turn.w) * Rad2Deg);
    // Without a turn there is no axis to normalize.
    if (angle == 0) return {};
    return Normalized(axis) * (angle * Deg2Rad * ShareOfTurnPerStep / Time::FixedDeltaTime());
}

Vector2 QWPhysicsUtil::ClampVelocity(Vector2 velocity, float maxSpeed, float slowdownFactor,
                                     bool slowWhenNotFacingTarget, Vector2 forward) {
    const float limit = maxSpeed * slowdownFactor;
    if (!slowWhenNotFacingTarget || forward == Vector2()) return ClampMagnitude(velocity, limit);

    const Vector2 direction = Normalized(velocity);
    // This is the cosine of the angle between them only if forward has unit length.
    const float facing = Dot(direction, forward);
    // Full speed holds up to about 73 degrees off forward, where the cosine is 0.293; facing
    // backwards leaves a fifth.
    const float speed = std::min(Length(velocity), limit * Clamp(facing + 0.707f, 0.2f, 1));
    // A factor of 1 allows 20 degrees off forward, and 0.5 allows 155.
    const float widestTurn = ((1 - slowdownFactor * slowdownFactor) * 180 + 20) * Deg2Rad;
    const float turn = std::min(std::acos(Clamp(facing, -1, 1)), widestTurn);
    const Vector2 right{forward.y, -forward.x};
    return (forward * std::cos(turn) + right * std::sin(turn) * Sign(Dot(right, direction))) *
           speed;
}

}  // namespace QZ::Vorlund::Core
