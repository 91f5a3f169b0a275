#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// The plane in which a mover steers. The navigation mesh is never tilted, so this is x and z.
struct MovementPlane {
    Vector2 ToPlane(Vector3 point) const { return {point.x, point.z}; }
    Vector3 ToWorld(Vector2 point, float elevation) const { return {point.x, elevation, point.y}; }
};

namespace Steering {

/// The acceleration that heads a mover for the point at `offset`, at the speed of `targetVelocity`.
/// Along `forward` it is at most `forwardAcceleration`. Sideways it may be more: as much as it
/// takes to turn `rotationSpeed` degrees a second at `maxSpeed`.
Vector2 AccelerationToReachPoint(Vector2 offset, Vector2 targetVelocity, Vector2 velocity,
                                 float forwardAcceleration, float rotationSpeed, float maxSpeed,
                                 Vector2 forward);

/// Limits the speed to `maxSpeed` times `slowdown`.
Vector2 ClampVelocity(Vector2 velocity, float maxSpeed, float slowdown);

}  // namespace Steering

}  // namespace QZ::Vorlund::Engine
