/*
 * Measures distances, directions and angles between positions, keeps turns within an arc, and
 * splits a matrix into position, rotation and scale. The angle functions come down to a sine and a
 * cosine on one common scale, which FullAngle turns into radians; the opposite sense is had by
 * swapping the arguments. RotateClamped gets its permitted degrees from GetClampedRotationAngle
 * and applies them with Rotate.
 */
#include "vorlund-core/foundation/math/KVectorCalculationExtensions.h"

namespace QZ::Vorlund::Core {

inline namespace KVectorCalculationExtensions {
namespace {

/// The counter-clockwise angle of a point, in [0, 2π).
float FullAngle(float sine, float cosine) {
    // Adding 0 turns a cosine of -0 into +0, since atan2(0, -0) would be π and not 0.
    const float angle = std::atan2(sine, cosine + 0.0f);
    return angle < 0 ? Repeat(angle, 2 * Pi) : std::abs(angle);
}

}  // namespace

Vector3 Absolute(Vector3 vector) {
    return glm::abs(vector);
}

Vector3 VectorTo(const Point& from, const Point& to) {
    return to.position - from.position;
}

Vector3 VectorDistanceTo(const Point& from, const Point& to) {
    return Absolute(VectorTo(from, to));
}

float DistanceTo(const Point& from, const Point& to) {
    return Length(VectorTo(from, to));
}

Vector3 DirectionTo(const Point& from, const Point& to) {
    return Normalized(VectorTo(from, to));
}

Vector3 Pos(const Ref<Component>& component) {
    return component->GetTransform()->Position();
}

Quaternion Rot(const Ref<Component>& component) {
    return component->GetTransform()->Rotation();
}

Vector3 Rotate(Vector3 vector, Vector3 normal, float angle) {
    return AngleAxis(angle, normal) * vector;
}

Vector3 RotateToNewNormal(Vector3 vector, Vector3 currentNormal, Vector3 targetNormal) {
    return FromToRotation(currentNormal, targetNormal) * vector;
}

float ClockwiseRadians2D(Vector2 from, Vector2 to) {
    return CounterClockwiseRadians2D(to, from);
}

float CounterClockwiseRadians2D(Vector2 from, Vector2 to) {
    // Both terms carry the product of the lengths, which cancels in atan2, so the vectors need not
    // be of unit length.
    return FullAngle(from.x * to.y - from.y * to.x, Dot(from, to));
}

float ClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal) {
    const Vector3 cross = Cross(from, to);
    // A length has no sign, so the normal tells which way round the turn goes.
    return FullAngle(Length(cross) * Sign(Dot(normal, cross)), Dot(from, to));
}

float CounterClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal) {
    return ClockwiseRadians3D(to, from, normal);
}

float GetClampedRotationAngle(Vector3 current, float desired, Vector3 start, Vector3 end,
                              Vector3 axis) {
    if (desired == 0) return desired;
    // A positive turn is measured from start and a negative one from end: 30 degrees into an arc
    // of 90, the room is 60 forwards and 30 back.
    const float used = desired > 0 ? ClockwiseRadians3D(start, current, axis)
                                   : ClockwiseRadians3D(current, end, axis);
    const float room = ClockwiseRadians3D(start, end, axis) * Rad2Deg - used * Rad2Deg;
    if (std::abs(desired) <= room) return desired;
    // The 0.01 degrees keep the result off the limit, because a vector just before start measures
    // almost 360 from it.
    return room == 0 ? 0 : (room - 0.01f) * Sign(desired);
}

Vector3 RotateClamped(Vector3 current, float angle, Vector3 start, Vector3 end, Vector3 normal) {
    const float limited = GetClampedRotationAngle(current, angle, start, end, normal);
    return limited == 0 ? current : Rotate(current, normal, limited);
}

}  // namespace KVectorCalculationExtensions

Vector3 KMatrixExtensions::ExtractPosition(const Matrix4x4& matrix) {
    return matrix[3];
}

Quaternion KMatrixExtensions::ExtractRotation(const Matrix4x4& matrix) {
    return LookRotation(matrix[2], matrix[1]);
}

Vector3 KMatrixExtensions::ExtractScale(const Matrix4x4& matrix) {
    // Lengths carry no sign, so a mirrored axis gives a positive scale.
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

}  // namespace QZ::Vorlund::Core
