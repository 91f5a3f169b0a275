#include "vorlund-core/foundation/math/VMath.h"

#include "engine/physics/Physics.h"
#include "vorlund-core/foundation/extensions/BoundsExtensions.h"
#include "vorlund-core/foundation/math/VectorExtensions.h"

namespace QZ::Vorlund::Core {

namespace {

/// Where the target will be, corrected once for the distance that it gains or loses meanwhile.
Vector3 Lead(Vector3 start, Vector3 velocity, Vector3 target, float speed) {
    const float distance = Distance(start, target);
    // One might expect the correction to be made at any distance, but at none it divides nothing
    // by nothing: a target on the start is aimed at where it is.
    if (distance == 0) return target;
    const float time = distance / speed;
    const Vector3 lead = velocity * time;
    const float gained = Distance(start, target + lead) - distance;
    return target + velocity * (time * gained / distance) + lead;
}

/// One point every `timeStep`, the first at `start`, bent by the world's gravity.
std::vector<Vector3> Flight(Vector3 start, Vector3 velocity, float timeStep, int count) {
    std::vector<Vector3> path(count);
    for (Vector3& point : path) {
        point = start;
        start += velocity * timeStep;
        velocity += Physics::Gravity() * timeStep;
    }
    return path;
}

}  // namespace

bool VMath::CalculateTrajectory(Vector3 start, Vector3 end, float muzzleSpeed, float gravity,
                                float& angle) {
    const Vector3 way = end - start;
    const float rangeSquared = way.x * way.x + way.z * way.z;
    const float w = muzzleSpeed * muzzleSpeed;
    const float discriminant = w * w + (w * (2 * way.y) - rangeSquared * gravity) * gravity;
    if (discriminant < 0) {
        angle = -45;
        return false;
    }
    angle = std::atan2(std::sqrt(rangeSquared) * -gravity, w + std::sqrt(discriminant)) * -Rad2Deg;
    return true;
}

Vector3 VMath::CalculateMovingTargetProjectileAimPosition(Vector3 start, Vector3 targetVelocity,
                                                          Vector3 target, float launchSpeed) {
    return Lead(start, targetVelocity, target, launchSpeed);
}

Vector3 VMath::CalculateMovingTargetProjectileAimPosition(Vector3 start, Vector3 targetVelocity,
                                                          Vector3 target, float launchSpeed,
                                                          float gravity) {
    float angle = 0;
    CalculateTrajectory(start, target, launchSpeed, gravity, angle);
    float horizontalSpeed = std::cos(angle * Deg2Rad) * launchSpeed;
    if (horizontalSpeed == 0 || std::isnan(horizontalSpeed)) horizontalSpeed = 1;

    const Vector3 aim = Lead(start, targetVelocity, target, horizontalSpeed);
    CalculateTrajectory(start, aim, launchSpeed, gravity, angle);
    // One might expect the flat direction to be turned about the world's x axis, but that pitches
    // only an aim along z; it is raised in its own vertical plane, so every heading pitches alike.
    const Vector3 flat = VectorExtensions::WithY(Normalized(aim - start), 0);
    const Vector3 pitched =
        flat * std::cos(angle * Deg2Rad) + Axis::Up * Length(flat) * std::sin(angle * Deg2Rad);
    return start + pitched * 5.0f;
}

float VMath::GetTimeOfFlight(float speed, float angle, float, float gravity) {
    return speed * -2 * std::sin(angle) / gravity;
}

float VMath::CalculateMaxTrajectoryRange(float muzzleSpeed, float gravity) {
    return muzzleSpeed * muzzleSpeed / -gravity;
}

std::vector<Vector3> VMath::GetBallisticPath(Vector3 start, Vector3 forward, float speed,
                                             float timeStep, float gravity, float maxTime) {
    const float flight = GetTimeOfFlight(speed, Angle(forward, Axis::Up) * Deg2Rad, 0, gravity);
    const float steps = std::min(maxTime, flight) / timeStep;
    if (!std::isfinite(steps) || steps <= 0) return {};
    return Flight(start, forward * speed, timeStep, CeilToInt(steps));
}

Vector3 VMath::GetHitPosition(Vector3 start, Vector3 forward, float speed) {
    // The path's own time of flight says nothing of where a shot lands, so a whole minute is
    // sampled: a steep shot comes down long after that time.
    constexpr float TimeStep = 0.35f, LongestFlight = 60;
    const std::vector<Vector3> path =
        Flight(start, forward * speed, TimeStep, CeilToInt(LongestFlight / TimeStep));
    for (std::size_t next = 1; next < path.size(); ++next) {
        const Vector3 segment = path[next] - path[next - 1];
        if (const auto hit = Physics::Raycast({path[next - 1], segment}, Length(segment)))
            return hit->point;
    }
    return {};
}

Vector3 VMath::RandomVector3(Vector2 xRange, Vector2 yRange, Vector2 zRange,
                             const Ref<Transform>& transform) {
    using VectorExtensions::GetRandomFloat;
    const Vector3 point{GetRandomFloat(xRange), GetRandomFloat(yRange), GetRandomFloat(zRange)};
    return transform ? transform->TransformPoint(point) : point;
}

Vector3 VMath::RandomVector3(const Bounds& bounds, const Ref<Transform>& transform) {
    const Vector3 point = KBoundsExtension::GetRandomPointInBounds(bounds);
    return transform ? transform->TransformPoint(point) : point;
}

float VMath::QuadriaticPlus(float a, float b, float c) {
    return (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
}

float VMath::QuadriaticNeg(float a, float b, float c) {
    return (-b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
}

}  // namespace QZ::Vorlund::Core
