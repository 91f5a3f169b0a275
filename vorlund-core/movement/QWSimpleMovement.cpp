/*
 * Turns a direction on the XZ plane into forces and torques on a rigid body. The rotating form
 * unpacks an input and passes it to `PhysicalMovementXZ`, which builds up forward and turn speed
 * from call to call. The exact form works out both speeds afresh and then replaces the body's
 * velocities. No state is kept here, so speed builds up only if the caller passes the same
 * variables back each time. Both routines scale by the frame time and draw two debug lines.
 */
#include "vorlund-core/movement/QWSimpleMovement.h"

#include "engine/render/Gizmos.h"
#include "vorlund-core/foundation/math/VectorExtensions.h"
#include "vorlund-core/input/InputGenerator.h"

namespace QZ::Vorlund::Core {

using VectorExtensions::ToVector3OnXZ;

namespace {

// The limit must not be negative, or the lower bound would lie above the upper one.
float Within(float value, float limit) {
    return Clamp(value, -limit, limit);
}

void DrawArm(const Transform& from, Vector3 direction, Color color) {
    Gizmos::DebugLine(from.Position(), from.Position() + direction * 10.0f, color);
}

}  // namespace

void QWSimpleMovement::PhysicalMovementXZ(
    Vector3 directionVector, float magnitude, float normalizedMagnitude, Vector3 outputVector,
    const Ref<Transform>& transform, const Ref<Rigidbody>& rigidbody, float turnAccelaration,
    float maxTurnSpeed, float maxForwardSpeed, float forwardAccelaration, float speedFactor,
    Vector3& lastDesiredDirection, Vector3& currentVelocityDirection, float& currentForwardSpeed,
    float& currentTurnSpeed) {
    const float seconds = Time::DeltaTime();
    const float aside = Dot(transform->Right(), outputVector);
    const float ahead = Dot(transform->Forward(), outputVector);
    // For a direction of length 1, this means 120 degrees or more away from forward.
    const bool braking = ahead <= -0.5f;
    DrawArm(*transform, outputVector, Colors::Green);
    DrawArm(*transform, Cross(-transform->Right(), outputVector), Colors::Red);

    const float top = maxForwardSpeed * 100;
    // Straight ahead gives 0.5 * 0.5 + 1.2 = 1.45. At magnitude 0.5 the limit is then 0.725 of the
    // top, and at magnitude 1 the outer clamp holds it to the top itself.
    const float boost =
        std::abs(ahead) * 0.5f * Clamp(ahead + 1.5f, 0, 0.5f) + (braking ? 0.9f : 1.2f);
    const float limit = Clamp(top * Clamp(magnitude, 0.5f, 1) * boost, 0, top);
    // Straight ahead gives 3 times the acceleration and straight back gives -1 times, so braking
    // is the gentler of the two. A purely sideways direction gives 0 and leaves the forward speed
    // to the limit and the factor.
    const float gain = (ahead + 2) * std::abs(ahead) * forwardAccelaration * (braking ? -1 : 1);
    currentForwardSpeed += std::abs(normalizedMagnitude) * gain * seconds;
    // The factor comes after the limit, so one above 1 can carry the speed past it.
    currentForwardSpeed = Within(currentForwardSpeed, limit * seconds) * speedFactor;

    currentTurnSpeed +=
        seconds * Lerp(0, turnAccelaration, std::abs(magnitude)) * Sign(aside) * 100;
    // The more sideways the direction, the higher the limit: half of `maxTurnSpeed` at 0.5, and 0
    // straight ahead, which ends the turn at once.
    currentTurnSpeed =
        Within(currentTurnSpeed, Lerp(0, maxTurnSpeed, std::abs(aside))) * speedFactor;

    lastDesiredDirection = outputVector;
    // A larger gain brings the direction round faster: a gain of 9 over 0.02 seconds moves it 0.2
    // of the way. It is handed back to the caller, while the forces below use `directionVector`
    // itself.
    currentVelocityDirection =
        Lerp(currentVelocityDirection, directionVector, std::abs(gain + 1) * seconds);

    const Vector3 velocity = directionVector * currentForwardSpeed;
    const Vector3 spin = Axis::Up * currentTurnSpeed;
    rigidbody->AddForce(velocity, ForceMode::Acceleration);
    // The first push follows the wanted velocity; this one follows what the body still lacks, and
    // so holds it back once it is too fast.
    rigidbody->AddForce(velocity - rigidbody->Velocity());
    rigidbody->AddTorque(spin, ForceMode::Acceleration);
    rigidbody->AddTorque(spin - rigidbody->AngularVelocity());
}

void QWSimpleMovement::SimpleRigidbodyRotatingMovementXZ(
    const Ref<DirectionalInput>& directionalInput, const Ref<Transform>& transform,
    const Ref<Rigidbody>& rigidbody, float turnAccelaration, float maxTurnSpeed,
    float maxForwardSpeed, float forwardAccelaration, float speedFactor,
    Vector3& lastDesiredDirection, Vector3& currentVelocityDirection, float& currentForwardSpeed,
    float& currentTurnSpeed) {
    const DirectionalInput& input = *directionalInput;
    // The normalized vector says where to push, and the plain output vector is what the ahead and
    // aside shares are measured from.
    PhysicalMovementXZ(ToVector3OnXZ(input.NormalizedOutputVector()), input.OutputMagnitude(),
                       input.NormalizedOutputMagnitude(), ToVector3OnXZ(input.OutputVector()),
                       transform, rigidbody, turnAccelaration, maxTurnSpeed, maxForwardSpeed,
                       forwardAccelaration, speedFactor, lastDesiredDirection,
                       currentVelocityDirection, currentForwardSpeed, currentTurnSpeed);
}

void QWSimpleMovement::SimpleRigidbodyExactMovementXZ(
    const Ref<DirectionalInput>& directionalInput, const Ref<Transform>& transform,
    const Ref<Rigidbody>& rigidbody, float maxTurnSpeed, float maxForwardSpeed, float speedFactor,
    Vector3& pastVelocity, Vector3& currentVelocity, Vector3& pastAngularVelocity,
    Vector3& currentAngularVelocity, float& currentForwardSpeed, float& currentTurnSpeed) {
    const DirectionalInput& input = *directionalInput;
    const Vector3 direction = ToVector3OnXZ(input.NormalizedOutputVector());
    // With forward along +Z and a direction along +X this is -1, which `Sign(-aside)` below makes
    // a positive turn. Its size is the sine of the angle between the two for vectors of length 1.
    const float aside = Cross(-transform->Forward(), direction).y;
    DrawArm(*transform, ToVector3OnXZ(input.OutputVector()), Colors::Green);
    DrawArm(*transform, transform->Up() * std::abs(aside), Colors::Red);

    // Nothing carries over from the last call: a top speed of 5 at full input over 0.02 seconds
    // gives 5 * 100 * 0.02 = 10.
    currentForwardSpeed = maxForwardSpeed * 100 * std::abs(input.NormalizedOutputMagnitude()) *
                          speedFactor * Time::DeltaTime();
    // The limit shrinks as the body comes into line: with a top turn speed of 4 and a sine of 0.5,
    // the turn is 2.
    const float turn = Within(Sign(-aside) * maxTurnSpeed, Lerp(0, maxTurnSpeed, std::abs(aside)));
    // A zero direction has no rotation to look along, so the angle is taken as 0.
    const float angleLeft =
        direction == Vector3(0) ? 0 : Angle(rigidbody->Rotation(), LookRotation(direction));
    // A positive turn of 6 with an angle of 2 left becomes 2.
    currentTurnSpeed = std::min(turn * speedFactor, angleLeft);

    pastVelocity = currentVelocity = direction * currentForwardSpeed;
    pastAngularVelocity = currentAngularVelocity = Axis::Up * currentTurnSpeed;
    // A velocity change takes no account of mass or step length, so adding the difference gives
    // the wanted velocity: a body at 7 that should do 10 gets 3 more. The torque does the same for
    // the spin.
    rigidbody->AddForce(currentVelocity - rigidbody->Velocity(), ForceMode::VelocityChange);
    rigidbody->AddTorque(currentAngularVelocity - rigidbody->AngularVelocity(),
                         ForceMode::VelocityChange);
}

}  // namespace QZ::Vorlund::Core
