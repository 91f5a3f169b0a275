#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Engine {
class Rigidbody;
}

namespace QZ::Vorlund::Core {

/// Pushes a body towards a velocity; its owner updates it in each physics step. It drives the first
/// body that `Initialize` was given, whichever an update names, and does nothing before that.
class MovementHandler {
public:
    void Initialize(const Ref<Rigidbody>& rigidbody);

protected:
    /// A velocity whose x is not a number counts as zero.
    static Vector3 Sanitized(Vector3 velocity);
    /// Turns part of the way; a zero direction leaves the body as it is.
    void ApplyFacing(Vector3 direction);

    bool _isInitialized = false;
    Ref<Rigidbody> _rigidbody;
};

/// Walks on the ground, with a force that grows with the error of velocity.
class TopDownPlaneMovementHandler : public MovementHandler {
public:
    /// An air control this high cancels gravity altogether.
    static constexpr float MAX_AIR_FRICTION = 100;

    void UpdateMovement(Vector3 velocity, const Ref<Rigidbody>& rigidbody, float groundControl,
                        float airControl, bool isGrounded, bool applyGroundSnap, bool doNotRotate,
                        Vector3 groundNormal);

protected:
    bool _constantForce = false;

private:
    float _snapGroundForce = 10;
};

/// The same, with the full force however small the error is.
class TopDownPlaneMovementHandlerVelocityBased : public TopDownPlaneMovementHandler {
public:
    TopDownPlaneMovementHandlerVelocityBased() { _constantForce = true; }
};

/// Climbs at half the velocity asked for, facing the surface.
class TopDownClimbMovementHandler : public MovementHandler {
public:
    /// With `convertVelocity`, the whole speed goes up the surface.
    void UpdateMovement(Vector3 velocity, bool convertVelocity, const Ref<Rigidbody>& rigidbody,
                        float climbFriction, float airFriction, bool isSnapped, Vector3 climbNormal,
                        bool calculateUpwardsFromNormal, Vector3 upwardsDir);
};

}  // namespace QZ::Vorlund::Core
