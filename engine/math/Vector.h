#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Scalar.h"

namespace QZ::Vorlund::Engine {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4x4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Up{0, 1, 0}, Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1}, Back{0, 0, -1};
inline constexpr Vector3 Right{1, 0, 0}, Left{-1, 0, 0};
}  // namespace Axis

float Dot(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
float SqrLength(Vector2 vector);
float SqrLength(Vector3 vector);
float Length(Vector2 vector);
float Length(Vector3 vector);
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector2 ClampMagnitude(Vector2 vector, float longest);
Vector3 ClampMagnitude(Vector3 vector, float longest);

Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float deltaTime);

Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// In degrees; 0 when either vector is zero.
float Angle(Vector2 a, Vector2 b);
float Angle(Vector3 a, Vector3 b);
/// Positive from x towards y; about an axis, positive the way `AngleAxis` turns.
float SignedAngle(Vector2 from, Vector2 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Less than 0.00001 apart.
bool ApproximatelyEqual(Vector2 a, Vector2 b);
bool ApproximatelyEqual(Vector3 a, Vector3 b);
bool ApproximatelyEqual(Vector4 a, Vector4 b);

}  // namespace QZ::Vorlund::Engine
