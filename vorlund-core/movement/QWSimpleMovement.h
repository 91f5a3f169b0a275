#pragma once

#include "engine/physics/Rigidbody.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

class DirectionalInput;

/// Drives a body over the ground from a direction, once a frame. The caller keeps the state.
namespace QWSimpleMovement {

/// Accelerates and turns by forces. `speedFactor` multiplies the kept speeds on every call.
void PhysicalMovementXZ(Vector3 directionVector, float magnitude, float normalizedMagnitude,
                        Vector3 outputVector, const Ref<Transform>& transform,
                        const Ref<Rigidbody>& rigidbody, float turnAccelaration, float maxTurnSpeed,
                        float maxForwardSpeed, float forwardAccelaration, float speedFactor,
                        Vector3& lastDesiredDirection, Vector3& currentVelocityDirection,
                        float& currentForwardSpeed, float& currentTurnSpeed);

/// The same, from an input.
void SimpleRigidbodyRotatingMovementXZ(const Ref<DirectionalInput>& directionalInput,
                                       const Ref<Transform>& transform,
                                       const Ref<Rigidbody>& rigidbody, float turnAccelaration,
                                       float maxTurnSpeed, float maxForwardSpeed,
                                       float forwardAccelaration, float speedFactor,
                                       Vector3& lastDesiredDirection,
                                       Vector3& currentVelocityDirection,
                                       float& currentForwardSpeed, float& currentTurnSpeed);

/// Replaces the body's velocities outright.
void SimpleRigidbodyExactMovementXZ(const Ref<DirectionalInput>& directionalInput,
                                    const Ref<Transform>& transform,
                                    const Ref<Rigidbody>& rigidbody, float maxTurnSpeed,
                                    float maxForwardSpeed, float speedFactor, Vector3& pastVelocity,
                                    Vector3& currentVelocity, Vector3& pastAngularVelocity,
                                    Vector3& currentAngularVelocity, float& currentForwardSpeed,
                                    float& currentTurnSpeed);

}  // namespace QWSimpleMovement

}  // namespace QZ::Vorlund::Core
