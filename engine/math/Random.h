#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace QZ::Vorlund::Engine {

/// A seeded source of chance that gives the same sequence on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` is excluded; `min` when there is nothing to choose from.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

}  // namespace QZ::Vorlund::Engine
