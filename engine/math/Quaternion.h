#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace QZ::Vorlund::Engine {

/// A rotation; by default, none. A positive turn about up takes forward towards right.
using Quaternion = glm::quat;

/// Turns about z, then x, then y. All angles are degrees.
Quaternion Euler(Vector3 angles);
Quaternion Euler(float x, float y, float z);
/// Each in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// No rotation for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);

float Angle(Quaternion a, Quaternion b);
/// Both clamp `t`, and take the short way round.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
/// Turns one vector towards another, and blends their lengths.
Vector3 Slerp(Vector3 a, Vector3 b, float t);

/// Their dot product exceeds 0.999999, so a quaternion and its negation differ.
bool ApproximatelyEqual(Quaternion a, Quaternion b);

}  // namespace QZ::Vorlund::Engine
