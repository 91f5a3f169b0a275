/*
 * Vector arithmetic in which the length, direction and angle helpers feed the rest. Many of the 2D
 * versions lift their input to z = 0, call the 3D one and drop z again, so a change to the 3D
 * version reaches both. `Normalized` decides what counts as having no direction, and projections
 * inherit that.
 */
#include "engine/math/Vector.h"

#include <cmath>

namespace QZ::Vorlund::Engine {

namespace {

constexpr float Shortest = 1e-5f;
// Compared with squared lengths, which spares the square root.
constexpr float SqrShortest = 9.99999944e-11f;

Vector3 Lifted(Vector2 vector) {
    return {vector, 0};
}

}  // namespace

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

float SqrLength(Vector2 vector) {
    return Dot(vector, vector);
}

float SqrLength(Vector3 vector) {
    return Dot(vector, vector);
}

float Length(Vector2 vector) {
    return std::sqrt(SqrLength(vector));
}

float Length(Vector3 vector) {
    return std::sqrt(SqrLength(vector));
}

float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}

float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}

Vector2 Normalized(Vector2 vector) {
    return Normalized(Lifted(vector));
}

Vector3 Normalized(Vector3 vector) {
    const float length = Length(vector);
    // Returns an exact zero, which callers compare against, instead of dividing by almost nothing.
    return length > Shortest ? vector / length : Vector3(0);
}

Vector2 ClampMagnitude(Vector2 vector, float longest) {
    return ClampMagnitude(Lifted(vector), longest);
}

Vector3 ClampMagnitude(Vector3 vector, float longest) {
    const float length = Length(vector);
    // The second test matters for a zero vector with a negative limit, which would otherwise
    // divide by zero.
    return length > longest && length > 0 ? vector * (longest / length) : vector;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return MoveTowards(Lifted(current), Lifted(target), maxDistance);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    // Close enough to arrive in this step, so the result is exactly the target.
    if (Distance(current, target) <= maxDistance) return target;
    return current + ClampMagnitude(target - current, maxDistance);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float deltaTime) {
    // Each axis is its own spring with its own part of `velocity`. `current` is a copy, so the
    // caller's position stays as it was.
    for (int i = 0; i < 3; ++i) {
        current[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime);
    }
    return current;
}

Vector3 Project(Vector3 vector, Vector3 onto) {
    const Vector3 direction = Normalized(onto);
    // The direction has unit length, so the dot product is the length of the shadow: (3, 4, 0)
    // onto (2, 0, 0) gives (3, 0, 0). Onto zero, the result is zero.
    return direction * Dot(vector, direction);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    // With a zero normal nothing is taken away, and the vector comes back unchanged.
    return vector - Project(vector, normal);
}

float Angle(Vector2 a, Vector2 b) {
    return Angle(Lifted(a), Lifted(b));
}

// Cross length and dot product both scale with the two lengths, so the inputs need no normalizing.
// Unlike an arc cosine, this stays precise near 0 and 180 degrees.
float Angle(Vector3 a, Vector3 b) {
    // Adding zero turns a dot product of -0, which would give half a turn, into +0.
    return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * Rad2Deg;
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(Lifted(from), Lifted(to), Axis::Forward);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product points along the axis for a positive turn: x to y about forward gives 90,
    // y to x gives -90. A zero dot product counts as positive, so opposite vectors give 180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

bool ApproximatelyEqual(Vector2 a, Vector2 b) {
    return SqrLength(a - b) < SqrShortest;
}

bool ApproximatelyEqual(Vector3 a, Vector3 b) {
    return SqrLength(a - b) < SqrShortest;
}

bool ApproximatelyEqual(Vector4 a, Vector4 b) {
    const Vector4 difference = a - b;
    // The conversion to three components drops w, so its square is added separately.
    return SqrLength(Vector3(difference)) + difference.w * difference.w < SqrShortest;
}

}  // namespace QZ::Vorlund::Engine
