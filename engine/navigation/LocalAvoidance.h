#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Bends a mover's way around the others that have this component. It moves nothing itself.
class LocalAvoidance final : public Component {
public:
    static void Describe(TypeBuilder<LocalAvoidance> type);

    /// Holds for this frame and the next: a mover that is left alone counts as standing.
    void SetTarget(Vector3 point, float speed, float maxSpeed);
    /// How far to go from `position` in that time, never beyond the target. The height of
    /// `position` does not matter.
    Vector3 MovementDelta(Vector3 position, float deltaTime);

private:
    struct Crowd;

    void WhenEnabled() override;
    void WhenDisabled() override;
    bool IsUnderWay() const;

    float _radius = 0.5f;
    Vector3 _target;
    float _speed = 0;
    float _maxSpeed = 0;
    long long _targetFrame = -2;
    Vector3 _velocity;
};

}  // namespace QZ::Vorlund::Engine
