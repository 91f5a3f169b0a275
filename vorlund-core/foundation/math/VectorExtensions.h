/*
 * Takes vectors by value and returns the result, so the caller's own vector stays as it was. The
 * Add functions read one component and hand the sum to the matching With function. Conversions
 * between two and three dimensions name their axes in order, and the scaling functions build on
 * them where dimensions differ. The last functions treat a two-component vector as a range from x
 * to y.
 */
#pragma once

#include "vorlund-core/Namespace.h"

/// Copies of a vector with some components replaced, moved or scaled.
namespace QZ::Vorlund::Core::VectorExtensions {

// An empty optional keeps its component, while 0 is a real value: With({1, 2, 3}, {}, 0) gives {1,
// 0, 3}.
inline Vector3 With(Vector3 v, std::optional<float> x = {}, std::optional<float> y = {},
                    std::optional<float> z = {}) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

// clang-format off
inline Vector3 WithX(Vector3 v, float value) { return {value, v.y, v.z}; }
inline Vector3 WithY(Vector3 v, float value) { return {v.x, value, v.z}; }
inline Vector3 WithZ(Vector3 v, float value) { return {v.x, v.y, value}; }
inline Vector2 WithX(Vector2 v, float value) { return {value, v.y}; }
inline Vector2 WithY(Vector2 v, float value) { return {v.x, value}; }

inline Vector3 AddX(Vector3 v, float value) { return WithX(v, v.x + value); }
inline Vector3 AddY(Vector3 v, float value) { return WithY(v, v.y + value); }
inline Vector3 AddZ(Vector3 v, float value) { return WithZ(v, v.z + value); }

// Swapping twice restores the vector.
inline Vector3 SwapYZ(Vector3 v) { return {v.x, v.z, v.y}; }
inline Vector3 SwapXZ(Vector3 v) { return {v.z, v.y, v.x}; }

// The letters name the source of x, then of y: {1, 2, 3} by ZX is {3, 1}. The axis left out is
// lost.
inline Vector2 ToVector2ByXY(Vector3 v) { return {v.x, v.y}; }
inline Vector2 ToVector2ByXZ(Vector3 v) { return {v.x, v.z}; }
inline Vector2 ToVector2ByYX(Vector3 v) { return {v.y, v.x}; }
inline Vector2 ToVector2ByYZ(Vector3 v) { return {v.y, v.z}; }
inline Vector2 ToVector2ByZX(Vector3 v) { return {v.z, v.x}; }
inline Vector2 ToVector2ByZY(Vector3 v) { return {v.z, v.y}; }

// The first named axis gets x, and the second y.
inline Vector3 ToVector3OnXY(Vector2 v) { return {v.x, v.y, 0}; }
inline Vector3 ToVector3OnXZ(Vector2 v) { return {v.x, 0, v.y}; }
inline Vector3 ToVector3OnYX(Vector2 v) { return {v.y, v.x, 0}; }
inline Vector3 ToVector3OnYZ(Vector2 v) { return {0, v.x, v.y}; }
// {5, 7} becomes {7, 0, 5}, which ToVector2ByZX turns back into {5, 7}.
inline Vector3 ToVector3OnZX(Vector2 v) { return {v.y, 0, v.x}; }
inline Vector3 ToVector3OnZY(Vector2 v) { return {0, v.y, v.x}; }

inline Vector3 ScaleWith(Vector3 v, Vector3 s) { return v * s; }
// The scale's z plays no part.
inline Vector2 ScaleWith(Vector2 v, Vector3 s) { return v * ToVector2ByXY(s); }
inline Vector3 MultipliedBy(Vector3 v, float k) { return v * k; }
// The result is three-dimensional, with z at 0.
inline Vector3 MultipliedBy(Vector2 v, float k) { return ToVector3OnXY(v * k); }

/// From x to y, both included.
inline float GetRandomFloat(Vector2 v) { return WorldRandom().Range(v.x, v.y); }
/// Includes the lower bound.
inline bool ContainsInBetween(Vector2Int v, int n) { return v.x <= n && n < v.y; }
/// Includes neither bound.
inline bool ContainsInBetween(Vector2 v, int n) { return v.x < float(n) && float(n) < v.y; }
// clang-format on

}  // namespace QZ::Vorlund::Core::VectorExtensions
