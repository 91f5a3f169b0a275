/*
 * Named colors, and copies of a color with some channels replaced; the color passed in stays as it
 * was.
 */
#pragma once

#include "engine/math/Color.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

namespace ColorUtil {
inline constexpr Color DarkGreen{0, 0.5f, 0, 1}, DarkBlue{0, 0, 0.6f, 1}, DarkRed{0.6f, 0, 0, 1};
}

namespace KColorExtensions {

using OptionalFloat = std::optional<float>;

// An empty channel keeps its old value, while 0 counts as a value: WithAlpha(color, 0) gives a
// fully transparent color.
inline Color With(Color color, OptionalFloat r = {}, OptionalFloat g = {}, OptionalFloat b = {},
                  OptionalFloat a = {}) {
    return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}
inline Color WithAlpha(Color color, float alpha) {
    return With(color, {}, {}, {}, alpha);
}

}  // namespace KColorExtensions

}  // namespace QZ::Vorlund::Core
