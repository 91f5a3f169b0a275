/*
 * A plain colour value with a channel-wise product, named constants and a blend. The channels
 * themselves are never clamped here, so a product of bright colours may exceed 1.
 */
#pragma once

#include "engine/math/Vector.h"

namespace QZ::Vorlund::Engine {

/// As displayed, from 0 to 1; what glows may go above 1.
struct Color {
    bool operator==(const Color&) const = default;
    Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    Vector3 Rgb() const { return {r, g, b}; }
    Vector4 Rgba() const { return {r, g, b, a}; }

    float r = 0, g = 0, b = 0, a = 0;
};

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0}, Black{0, 0, 0, 1}, White{1, 1, 1, 1};
inline constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 1, 0, 1}, Cyan{0, 1, 1, 1}, Magenta{1, 0, 1, 1};
}  // namespace Colors

// The scalar `Lerp` clamps `t`, so 1.5 gives `to` and never overshoots. Alpha blends like the
// other channels and does not weight them.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

}  // namespace QZ::Vorlund::Engine
