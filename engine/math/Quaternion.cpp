/*
 * Builds, reads and blends rotations in degrees, on top of glm, which works in radians. Most
 * constructions end in `AngleAxis`, which gives no rotation for an axis without direction, so
 * degenerate input falls through to a harmless result. The functions expect unit quaternions, and
 * the blends normalize what they return.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace QZ::Vorlund::Engine {

Quaternion Euler(Vector3 angles) {
    return AngleAxis(angles.y, Axis::Up) * AngleAxis(angles.x, Axis::Right) *
           AngleAxis(angles.z, Axis::Forward);
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Reads the angles from where the axes land. The second and third each divide two components
    // that share the cosine of the first, so it cancels out.
    Vector3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
                   std::atan2(right.y, up.y));
    // Looking straight up or down, turning and rolling are the same thing.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
    // The arc tangent gives negative angles too: -90 becomes 270.
    for (int i = 0; i < 3; ++i) angles[i] = Repeat(angles[i] * Rad2Deg, 360);
    return angles;
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? Quaternion() : glm::angleAxis(angle * Deg2Rad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    const Vector3 right = Normalized(Cross(up, forward));
    // Without a usable right, because forward is zero or parallel to up, roll is undefined and the
    // shortest turn is taken.
    if (right == Vector3(0)) return FromToRotation(Axis::Forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vector3 axis = Cross(from, to);
    if (Normalized(axis) == Vector3(0) && Dot(from, to) < 0) {
        // Opposite directions have no cross product, yet half a turn needs an axis, and any
        // perpendicular one will do. Up is avoided when `from` is nearly vertical, as its
        // projection would almost vanish.
        axis = ProjectOnPlane(std::abs(from.y) < 0.9f ? Axis::Up : Axis::Right, from);
    }
    return AngleAxis(Angle(from, to), axis);
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate equals the inverse only at unit length.
    return glm::conjugate(rotation);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negation are the same rotation, so the absolute value keeps the result
    // within 0 to 180. The arc tangent stays precise for tiny angles.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    // A negative dot product means that `b` lies the long way round; its sign flips `b` to the
    // equivalent near one.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // An angle of 0 returns here before it could divide. With 90 to go and a step of 30, a third
    // of the way is taken; a negative step is clamped to none.
    return angle <= std::max(maxAngle, 0.0f) ? to : Slerp(from, to, maxAngle / angle);
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    // A vector without direction cannot be turned, so the blend is straight.
    if (Normalized(a) == Vector3(0) || Normalized(b) == Vector3(0)) return Lerp(a, b, t);
    return Slerp(Quaternion(), FromToRotation(a, b), t) * Normalized(a) *
           Lerp(Length(a), Length(b), t);
}

bool ApproximatelyEqual(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w > 0.999999f;
}

}  // namespace QZ::Vorlund::Engine
