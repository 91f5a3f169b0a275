#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Takes forces without being a body.
class IForceAddable {
public:
    virtual ~IForceAddable() = default;
    virtual void AddForce(Vector3 force, ForceMode forceMode) = 0;
};

/// One frame's steering.
namespace KMechanicalExtension {

/// Sets the angular velocity that turns the body's x axis towards the point.
void AimAtTarget(const Ref<Rigidbody2D>& body, Vector2 target, float aimSpeed);
/// `gainedSpeed` grows by `speedUp` each second. Does nothing without a target.
void HomingMovement(const Ref<Rigidbody>& body, float selfSpeed, float speedUp,
                    float directingSpeed, float speedFactor, float& gainedSpeed,
                    const Ref<Transform>& target);

}  // namespace KMechanicalExtension

namespace KPhysicsExtension {

/// Does nothing for a component that is neither a body nor `IForceAddable`.
void AddForce(const Ref<Component>& component, Vector3 force, ForceMode forceMode);
void MoveByVector(const Ref<Rigidbody>& body, Vector3 vector);
/// A body at rest stays at rest.
void ClampVelocity2D(const Ref<Rigidbody2D>& body, float maximumSpeed, float minimumSpeed);
/// Turns a velocity that runs along an axis away from it, so that no bounce goes on for ever.
void ChangeDirectionIfWorldAxis(const Ref<Rigidbody2D>& body);

}  // namespace KPhysicsExtension

}  // namespace QZ::Vorlund::Core
