/*
 * Holds a body's settings and takes orders from gameplay: teleports, moves, velocities and forces.
 * Orders change `_motion` or gather in the two accelerations, which the next step uses up.
 * `_shown` records where the body last left its transform, so any difference from it means that
 * something else has moved the object.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace QZ::Vorlund::Engine {

namespace {

/// One value that is not a number would spread to every body that this one touches.
template <class T>
T Finite(T value) {
    // One test covers all components. It also refuses numbers whose square overflows, such as 1e20
    // in a float.
    if (std::isfinite(glm::dot(value, value))) return value;
    throw std::invalid_argument("A body takes only finite values");
}

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool HeedsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody> type) {
    type.Base<Component>()
        .Field("mass", &Rigidbody::_mass)
        .Field("drag", &Rigidbody::_drag)
        .Field("angularDrag", &Rigidbody::_angularDrag)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("freezeRotation", &Rigidbody::_freezeRotation)
        .Field("constraints", &Rigidbody::_constraints)
        .Method("SetUseGravity", &Rigidbody::SetUseGravity)
        .Method("SetIsKinematic", &Rigidbody::SetIsKinematic)
        .Method("SetPosition", &Rigidbody::SetPosition)
        .Method("Velocity", &Rigidbody::Velocity)
        .Method("SetVelocity", &Rigidbody::SetVelocity)
        .Method("AddForce", &Rigidbody::AddForce);
}

void Rigidbody::CheckContent(ValueReader& reader) {
    // The described field is written directly, so the value from content still has to pass the
    // setter's check.
    reader.Attempt([&] { SetMass(_mass); });
}

void Rigidbody::WhenEnabled() {
    const Transform& transform = *GetTransform();
    // With all three poses equal, there is no movement to interpolate until a step makes some.
    _earlier = _latest = _shown = {transform.Position(), transform.Rotation()};
    _motion.position = _shown.position;
    _motion.rotation = _shown.rotation;
    Service<PhysicsWorld>().Add(*this);
}

void Rigidbody::WhenDisabled() {
    Service<PhysicsWorld>().Remove(*this);
    _simulated.reset();
    _solids.clear();
    // A pooled object must not come back with the momentum of its last life.
    _motion = {};
    _acceleration = _angularAcceleration = Vector3(0);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too.
    if (!(mass > 0)) throw std::invalid_argument("A body's mass must be positive");
    _mass = mass;
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    // Switching back clears nothing: the body goes on with the velocity of its last kinematic
    // move.
    if (isKinematic) _motion.velocity = _motion.angularVelocity = Vector3(0);
}

Vector3 Rigidbody::Position() const {
    const Vector3 shown = GetTransform()->Position();
    // While the transform is where the body left it, the body's own position is the true one:
    // shown at 1.5 on its way to 2, it answers 2. Once something else has put the transform at 7,
    // it answers 7.
    return IsActiveAndEnabled() && shown == _shown.position ? _motion.position : shown;
}

Quaternion Rigidbody::Rotation() const {
    const Quaternion shown = GetTransform()->Rotation();
    return IsActiveAndEnabled() && shown == _shown.rotation ? _motion.rotation : shown;
}

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform()->SetPosition(Finite(position));
    // Read back rather than copied, since the transform may return a slightly rounded value.
    // `_shown` is compared exactly, and a rounding error would pass for a teleport.
    _shown.position = GetTransform()->Position();
    // Both step poses change as well, or the next interpolation would glide over from the old
    // place.
    _motion.position = _earlier.position = _latest.position = position;
}

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform()->SetRotation(Finite(rotation));
    _shown.rotation = GetTransform()->Rotation();
    _motion.rotation = _earlier.rotation = _latest.rotation = _shown.rotation;
}

void Rigidbody::MovePosition(Vector3 position) {
    // No step would carry out the move of a body that is switched off.
    if (!IsActiveAndEnabled()) return SetPosition(position);
    // Outside changes are taken over first; left until the step, they would overwrite the target
    // set here. `_latest` stays behind, and from it a kinematic body's velocity is worked out.
    FollowTransform();
    _motion.position = Finite(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!IsActiveAndEnabled()) return SetRotation(rotation);
    FollowTransform();
    _motion.rotation = glm::normalize(Finite(rotation));
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!_isKinematic) _motion.velocity = Finite(velocity);
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!_isKinematic) _motion.angularVelocity = Finite(velocity);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic) return;
    // A force of 10 on a mass of 2 counts as 5. As an impulse it adds 5 to the velocity at once;
    // as a force it adds 0.1 over a step of 0.02 s.
    if (HeedsMass(mode)) force /= _mass;
    (IsInstant(mode) ? _motion.velocity : _acceleration) += Finite(force);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_isKinematic) return;
    // The moments belong to the body's frame, so the torque is turned into it, divided axis by
    // axis and turned back. Kinematic bodies have left by now; their moments are zero.
    if (HeedsMass(mode)) torque = Rotation() * (Inverse(Rotation()) * torque / Weigh().moments);
    (IsInstant(mode) ? _motion.angularVelocity : _angularAcceleration) += Finite(torque);
}

}  // namespace QZ::Vorlund::Engine
