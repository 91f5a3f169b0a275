#pragma once

#include <array>

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Launch and steering velocities. `gravityBase` is the acceleration of a fall, in any direction.
namespace QWPhysicsUtil {

/// The parts of a vector along gravity and across it.
Vector3 GetVerticalVector(Vector3 AtoB, Vector3 gravityBase);
Vector3 GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase);

Vector3 HitTargetAtTime(Vector3 start, Vector3 target, Vector3 gravityBase, float time);
/// Zero for a vertical launch, and for a target above the line of the launch.
Vector3 HitTargetByAngle(Vector3 start, Vector3 target, Vector3 gravityBase, float angle);
/// The low arc, then the high one. Both are at 45 degrees for a target out of reach.
std::array<Vector3, 2> HitTargetBySpeed(Vector3 start, Vector3 target, Vector3 gravityBase,
                                        float speed);
/// The velocity that gets there in that time under the world's gravity.
Vector3 CalculateArcStartForce(Vector3 target, Vector3 origin, float time);

/// Velocities that make a body follow a pose.
Vector3 CalculateDeltaPlacementVelocity(Vector3 oldPosition, Vector3 newPosition, float maxDistance,
                                        float speedPower, float maxSpeed);
Vector3 CalculateDeltaPlacementAngularVelocity(Quaternion oldRotation, Quaternion newRotation);

/// Limits the speed and, with the flag, slows and turns a velocity that strays from `forward`.
Vector2 ClampVelocity(Vector2 velocity, float maxSpeed, float slowdownFactor,
                      bool slowWhenNotFacingTarget, Vector2 forward);

}  // namespace QWPhysicsUtil

}  // namespace QZ::Vorlund::Core
