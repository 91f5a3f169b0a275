/*
 * Evaluates curves and gradients by letting `KeySpan` find the keys around a time and blending
 * between them. `KeySpan` needs a key, so the empty case is answered first.
 */
#include "engine/math/Curves.h"

namespace QZ::Vorlund::Engine {

AnimationCurve AnimationCurve::Linear(float startTime, float start, float endTime, float end) {
    // Two keys at the same time would divide by zero.
    const float slope = startTime == endTime ? 0 : (end - start) / (endTime - startTime);
    return {{{startTime, start, slope, slope}, {endTime, end, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float start, float endTime, float end) {
    return {{{startTime, start}, {endTime, end}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [from, to, t] = KeySpan(keys, time);
    const float bend = from->outTangent * (1 - t) - to->inTangent * t;
    // A cubic Hermite curve: the smooth step joins the values with level ends, and the second
    // term, zero at both keys, adds the tangents. From 0 to 10 in one second with both slopes 10,
    // a quarter gives 1.5625 + 0.9375 = 2.5, a straight line.
    return SmoothStep(from->value, to->value, t) + (to->time - from->time) * t * (1 - t) * bend;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Colors::White;
    const auto [from, to, t] = KeySpan(keys, time);
    return Lerp(from->color, to->color, t);
}

}  // namespace QZ::Vorlund::Engine
