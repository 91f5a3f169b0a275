/*
 * Derives all its results from one stepping 64-bit state. Each draw advances it, so adding,
 * removing or reordering calls changes everything that follows for the same seed.
 */
#include "engine/math/Random.h"

namespace QZ::Vorlund::Engine {

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, and divides by their largest value, so that 1
    // can occur.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The widest span does not fit an int, so it is taken in 64 bits.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span and keeps the whole part: half of the full range with a
    // span of 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vector2 Random::InsideUnitCircle() {
    // Points in the corners are drawn again, which keeps the spread even but makes the number of
    // draws vary.
    for (;;) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

/// A counter with an odd stride, scrambled by shifts and multiplications.
std::uint32_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 32) * 0xD6E8FEB86659FD93u;
    return static_cast<std::uint32_t>(bits >> 32);
}

}  // namespace QZ::Vorlund::Engine
