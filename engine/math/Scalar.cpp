/*
 * Scalar steps, wraps and roundings that the vector and rotation code builds on. The integer
 * conversions all end in `TruncateToInt`, which handles NaN and values out of range.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QZ::Vorlund::Engine {

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshooting and lands on it exactly.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, and a zero length gives NaN;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 wraps to 340, which is shorter as -20.
    return turn > 180 ? turn - 360 : turn;
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower bound keeps the rate finite for a smooth time of 0.
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + rate * offset) * deltaTime;
    // This is the spring's exact solution over the step, so long frames do not make it swing out.
    // The caller must keep `velocity` from one call to the next.
    velocity = (velocity - rate * drift) * decay;
    return target + (offset + drift) * decay;
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // A double holds both int limits exactly, whereas a float would round the upper one up, out of
    // range.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace QZ::Vorlund::Engine
