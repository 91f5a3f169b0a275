#pragma once

#include "vorlund-core/foundation/math/VectorExtensions.h"

namespace QZ::Vorlund::Core {

inline namespace KVectorCalculationExtensions {

/// A position, given as itself, a transform, a body or any other component.
struct Point {
    Point(Vector3 given) : position(given) {}
    template <class T>
    Point(const Ref<T>& holder) {
        if constexpr (requires { holder->Position(); }) {
            position = holder->Position();
        } else {
            position = holder->GetTransform()->Position();
        }
    }

    Vector3 position;
};

Vector3 Absolute(Vector3 vector);
Vector3 VectorTo(const Point& from, const Point& to);
/// The distance along each axis.
Vector3 VectorDistanceTo(const Point& from, const Point& to);
float DistanceTo(const Point& from, const Point& to);
Vector3 DirectionTo(const Point& from, const Point& to);

template <std::same_as<Vector2> V>
float DistanceTo(V from, V to) {
    return Distance(from, to);
}
template <std::same_as<Vector2> V>
Vector2 DirectionTo(V from, V to) {
    return Normalized(to - from);
}

Vector3 Pos(const Ref<Component>& component);
Quaternion Rot(const Ref<Component>& component);

Vector3 Rotate(Vector3 vector, Vector3 normal, float angle);
Vector3 RotateToNewNormal(Vector3 vector, Vector3 currentNormal, Vector3 targetNormal);

/// All four give radians in [0, 2π). Clockwise about a normal is the way that `Rotate` turns.
float ClockwiseRadians2D(Vector2 from, Vector2 to);
float CounterClockwiseRadians2D(Vector2 from, Vector2 to);
float ClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal);
float CounterClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal);

/// Limits a turn, in degrees, so that `current` stays just inside the clockwise arc from `start`
/// to `end`.
float GetClampedRotationAngle(Vector3 current, float desired, Vector3 start, Vector3 end,
                              Vector3 axis);
Vector3 RotateClamped(Vector3 current, float angle, Vector3 start, Vector3 end, Vector3 normal);

}  // namespace KVectorCalculationExtensions

namespace KMathExtension {

using Engine::CeilToInt, Engine::Clamp, Engine::Clamp01, Engine::FloorToInt, Engine::RoundToInt;
inline float Abs(float value) {
    return std::abs(value);
}
inline float Map(float value, float valueMin, float valueMax, float resultMin, float resultMax) {
    return Lerp(resultMin, resultMax, InverseLerp(valueMin, valueMax, value));
}

}  // namespace KMathExtension

namespace KMatrixExtensions {

Vector3 ExtractPosition(const Matrix4x4& matrix);
Quaternion ExtractRotation(const Matrix4x4& matrix);
Vector3 ExtractScale(const Matrix4x4& matrix);

}  // namespace KMatrixExtensions

}  // namespace QZ::Vorlund::Core
