#pragma once

// Mechanics that move and scale a projectile.
#include "vorlund-core/variables/EngineKeys.h"
#include "vorlund-weave/interaction/ProjectileMechanic.h"

namespace QZ::Vorlund::Weave {

/// Moves a body, scaled by a variable of the launcher's graph blackboard.
class ProjectileBodyMechanic : public ProjectileMechanic {
public:
    static void Describe(TypeBuilder<ProjectileBodyMechanic> type);

protected:
    ProjectileBodyMechanic() = default;

    float Modifier() const;

    Ref<Rigidbody> _rigidbody;

private:
    Ref<floatCVK> _launcherSpeedModifier;
};

/// One push forward from rest, at the launch.
class ProjectileInitialForceMovement : public ProjectileBodyMechanic {
public:
    static void Describe(TypeBuilder<ProjectileInitialForceMovement> type);

private:
    void OnLaunchProjectile() override;

    float _baseForce = 0;
    /// Not read.
    Ref<Vector3CVK> _direction;
};

/// Keeps the body at the speed of its launch, for as long as the object is active.
class ProjectileSimpleForwardMovement : public ProjectileBodyMechanic {
public:
    static void Describe(TypeBuilder<ProjectileSimpleForwardMovement> type);

private:
    void OnLaunchProjectile() override { _speed = Modifier() * _baseSpeed; }
    void OnFinalizeProjectile() override;
    void EachPhysicsStep() override;

    float _baseSpeed = 0;
    float _speed = 0;
};

class ProjectileScaleOvertime : public ProjectileMechanic {
public:
    static void Describe(TypeBuilder<ProjectileScaleOvertime> type);

private:
    void OnLaunchProjectile() override { _elapsed = 0; }
    void EachFrame() override;

    float _minScale = 0;
    float _maxScale = 0;
    AnimationCurve _scaleCurve;
    float _duration = 0;
    float _elapsed = 0;
};

}  // namespace QZ::Vorlund::Weave
