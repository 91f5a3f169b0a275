#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace QZ::Vorlund::Engine {

struct Keyframe {
    bool operator==(const Keyframe&) const = default;

    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

/// A smooth function through keys in order of time. Beyond its ends it stays level.
struct AnimationCurve {
    static AnimationCurve Linear(float startTime, float start, float endTime, float end);
    static AnimationCurve EaseInOut(float startTime, float start, float endTime, float end);

    bool operator==(const AnimationCurve&) const = default;
    /// 0 without keys.
    float Evaluate(float time) const;

    std::vector<Keyframe> keys;
};

struct GradientKey {
    bool operator==(const GradientKey&) const = default;

    float time = 0;
    Color color;
};

/// Colours that blend into each other, in order of time.
struct Gradient {
    bool operator==(const Gradient&) const = default;
    /// White without keys.
    Color Evaluate(float time) const;

    std::vector<GradientKey> keys;
};

/// The two keys around a time, which are one and the same beyond either end, and how far from the
/// first to the second that time is. There must be a key.
template <class Key>
struct KeySpan {
    KeySpan(const std::vector<Key>& keys, float time) : from(&keys.front()), to(from) {
        while (to != &keys.back() && to->time <= time) from = to++;
        if (to->time <= time) from = to;
        t = InverseLerp(from->time, to->time, time);
    }

    const Key* from;
    const Key* to;
    float t;
};

}  // namespace QZ::Vorlund::Engine
