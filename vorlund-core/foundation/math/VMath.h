#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Aiming and small numeric functions. A zero divisor gives what float arithmetic gives.
namespace VMath {

/// The low launch angle in degrees; false and -45 when `end` is out of reach. The angle has the
/// sign of `gravity`.
bool CalculateTrajectory(Vector3 start, Vector3 end, float muzzleSpeed, float gravity,
                         float& angle);
/// Where a straight shot meets the moving target.
Vector3 CalculateMovingTargetProjectileAimPosition(Vector3 start, Vector3 targetVelocity,
                                                   Vector3 target, float launchSpeed);
/// A point about 5 units from `start` in the direction in which to launch.
Vector3 CalculateMovingTargetProjectileAimPosition(Vector3 start, Vector3 targetVelocity,
                                                   Vector3 target, float launchSpeed,
                                                   float gravity);

/// Over level ground, whatever the height. The angle is in radians, and gravity is negative.
float GetTimeOfFlight(float speed, float angle, float height, float gravity);
float CalculateMaxTrajectoryRange(float muzzleSpeed, float gravity);
/// `gravity` only limits the time: the path bends by the world's. Empty without a finite time.
std::vector<Vector3> GetBallisticPath(Vector3 start, Vector3 forward, float speed, float timeStep,
                                      float gravity, float maxTime);
/// Where such a path first meets a collider within a minute of flight, or else zero.
Vector3 GetHitPosition(Vector3 start, Vector3 forward, float speed);

inline bool RandomBool() {
    return WorldRandom().Range(0, 2) == 1;
}
/// With a transform, the ranges are in its local space.
Vector3 RandomVector3(Vector2 xRange, Vector2 yRange, Vector2 zRange,
                      const Ref<Transform>& transform = {});
Vector3 RandomVector3(const Bounds& bounds, const Ref<Transform>& transform = {});

/// Not clamped.
constexpr float GetPercentage(float min, float max, float value) {
    return (value - min) / (max - min);
}
/// Clamped; `targetMin` when the start range is empty.
constexpr float MapTo(float startMin, float startMax, float targetMin, float targetMax,
                      float value) {
    return Lerp(targetMin, targetMax, InverseLerp(startMin, startMax, value));
}
template <class T>
constexpr T ClampMin(T target, std::type_identity_t<T> minimum) {
    return target < minimum ? minimum : target;
}
template <class T>
constexpr T ClampMax(T target, std::type_identity_t<T> maximum) {
    return target > maximum ? maximum : target;
}

/// The two roots of ax² + bx + c.
float QuadriaticPlus(float a, float b, float c);
float QuadriaticNeg(float a, float b, float c);
/// The sum of 1 to `n`. One might expect the product to be taken in 32 bits, as the result is, but
/// from 46341 on it would overflow there: it is taken wide, so a sum that fits comes out exact.
constexpr int Sigma(int n) {
    return static_cast<int>(n * (n + 1LL) / 2);
}

}  // namespace VMath

}  // namespace QZ::Vorlund::Core
