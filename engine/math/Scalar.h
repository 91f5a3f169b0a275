#pragma once

namespace QZ::Vorlund::Engine {

inline constexpr float Pi = 3.14159265f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;

/// Unlike `std::clamp`, these take bounds in the wrong order: the lower one is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Clamped; 0 for equal bounds.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

float MoveTowards(float current, float target, float maxDelta);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float SmoothStep(float a, float b, float t);
/// One step of a critically damped spring that arrives in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Halves go to the even neighbour. All four saturate, and take NaN to 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

}  // namespace QZ::Vorlund::Engine
