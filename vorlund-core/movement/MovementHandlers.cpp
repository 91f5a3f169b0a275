/*
 * Steers a rigidbody by forces instead of setting its velocity. Each update cleans the requested
 * velocity, compares it with the body's own, applies an acceleration for ground, air or climbing,
 * and then turns the body through ApplyFacing. Initialize must come first, since it supplies the
 * body that both handlers drive.
 */
#include "vorlund-core/movement/MovementHandlers.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "vorlund-core/foundation/math/VectorExtensions.h"

namespace QZ::Vorlund::Core {

using VectorExtensions::WithY;

void MovementHandler::Initialize(const Ref<Rigidbody>& rigidbody) {
    if (!std::exchange(_isInitialized, true)) _rigidbody = rigidbody;
}

Vector3 MovementHandler::Sanitized(Vector3 velocity) {
    return std::isnan(velocity.x) ? Vector3(0) : velocity;
}

void MovementHandler::ApplyFacing(Vector3 direction) {
    constexpr float turnRate = 10;
    if (Normalized(direction) == Vector3(0)) return;
    // A physics step of 0.02 s turns the body 0.2 of the remaining way, so it eases into the new
    // heading.
    _rigidbody->MoveRotation(
        Lerp(_rigidbody->Rotation(), LookRotation(direction), Time::FixedDeltaTime() * turnRate));
}

void TopDownPlaneMovementHandler::UpdateMovement(Vector3 velocity, const Ref<Rigidbody>&,
                                                 float groundControl, float airControl,
                                                 bool isGrounded, bool applyGroundSnap,
                                                 bool doNotRotate, Vector3 groundNormal) {
    if (!_isInitialized) return;
    velocity = Sanitized(velocity);
    Vector3 lacking = velocity - _rigidbody->Velocity();
    if (_constantForce) lacking = Normalized(lacking);

    // An air control of 25 offsets a quarter of gravity. The clamp keeps values above 100 from
    // pushing the body upwards.
    const float lift = Clamp01(airControl / MAX_AIR_FRICTION);
    // On the ground, a body at 1 that should reach 3 with a control of 10 is accelerated by 20, or
    // by 10 with constant force. In the air the vertical error is dropped, so steering does not
    // brake a fall.
    _rigidbody->AddForce(isGrounded ? lacking * groundControl
                                    : WithY(lacking, 0) * airControl - Physics::Gravity() * lift,
                         ForceMode::Acceleration);
    if (applyGroundSnap) _rigidbody->AddForce(-groundNormal * _snapGroundForce);
    if (!doNotRotate) ApplyFacing(WithY(velocity, 0));
}

void TopDownClimbMovementHandler::UpdateMovement(Vector3 velocity, bool convertVelocity,
                                                 const Ref<Rigidbody>&, float climbFriction,
                                                 float airFriction, bool isSnapped,
                                                 Vector3 climbNormal,
                                                 bool calculateUpwardsFromNormal,
                                                 Vector3 upwardsDir) {
    if (!_isInitialized) return;
    velocity = Sanitized(velocity);
    // The double cross product gives the upward direction that lies in the surface: for a wall
    // with normal (0, 0, 1) it is (0, 1, 0). For level ground it is zero.
    const Vector3 up =
        calculateUpwardsFromNormal ? Cross(Cross(climbNormal, Axis::Up), climbNormal) : upwardsDir;
    if (convertVelocity) velocity = FromToRotation(velocity, up) * velocity;

    // Normalizing makes the push equally strong for a small error and a large one. A request of 4
    // aims at 2, so a body already climbing at 3 is pushed back.
    const Vector3 lacking = Normalized(velocity * 0.5f - _rigidbody->Velocity());
    _rigidbody->AddForce(isSnapped ? lacking * climbFriction : WithY(lacking, 0) * airFriction,
                         ForceMode::Acceleration);
    ApplyFacing(-climbNormal);
}

}  // namespace QZ::Vorlund::Core
