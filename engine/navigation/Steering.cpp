#include "engine/navigation/Steering.h"

namespace QZ::Vorlund::Engine {

namespace {

/// The time in which a small error of velocity is made good. It spans a few physics steps, so that
/// the correction does not overshoot.
constexpr float ResponseTime = 0.06f;

}  // namespace

Vector2 Steering::AccelerationToReachPoint(Vector2 offset, Vector2 targetVelocity, Vector2 velocity,
                                           float forwardAcceleration, float rotationSpeed,
                                           float maxSpeed, Vector2 forward) {
    if (forwardAcceleration <= 0) return {};
    const Vector2 wanted = (Normalized(offset) * Length(targetVelocity) - velocity) / ResponseTime;
    const float sideways = std::max(forwardAcceleration, maxSpeed * rotationSpeed * Deg2Rad);
    const Vector2 along = Normalized(forward) * Dot(wanted, Normalized(forward));
    const float strain =
        std::hypot(Length(along) / forwardAcceleration, Length(wanted - along) / sideways);
    return wanted / std::max(strain, 1.0f);
}

Vector2 Steering::ClampVelocity(Vector2 velocity, float maxSpeed, float slowdown) {
    return ClampMagnitude(velocity, std::max(maxSpeed * slowdown, 0.0f));
}

}  // namespace QZ::Vorlund::Engine
