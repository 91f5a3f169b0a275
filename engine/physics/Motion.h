#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Where a body is and how it moves. Angular velocity is in radians a second.
struct Motion {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;
};

/// How a body answers a push. Without mass, it gives way to nothing.
struct Inertia {
    bool operator==(const Inertia&) const = default;

    float mass = 0;
    /// The centre of mass and the moments about it, in the body's own frame.
    Vector3 center;
    Vector3 moments;
    /// 1 for each world axis along or about which it is free, else 0.
    Vector3 freeToMove{1};
    Vector3 freeToTurn{1};
};

}  // namespace QZ::Vorlund::Engine
