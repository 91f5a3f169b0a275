// A body's share of a physics step, and how its transform follows.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace QZ::Vorlund::Engine {

void Rigidbody::FollowTransform() {
    const Transform& transform = *GetTransform();
    // Position and rotation are checked apart, so that turning the object does not cancel a
    // pending `MovePosition`. Velocities are kept.
    if (const Vector3 position = transform.Position(); position != _shown.position) {
        _motion.position = _earlier.position = _latest.position = _shown.position = position;
    }
    if (const Quaternion rotation = transform.Rotation(); rotation != _shown.rotation) {
        _motion.rotation = _earlier.rotation = _latest.rotation = _shown.rotation = rotation;
    }
}

void Rigidbody::Show(const Pose& pose) {
    Transform& transform = *GetTransform();
    transform.SetPositionAndRotation(pose.position, pose.rotation);
    _shown = {transform.Position(), transform.Rotation()};
    // Remembers whether the transform still trails, which `EndStep` needs to know once the body
    // has come to rest.
    _caughtUp = pose == _latest;
}

/// The mass is taken to fill the box around the solid colliders evenly.
Inertia Rigidbody::Weigh() const {
    if (_isKinematic) return {};
    // Extents are half sizes, so a body without solids is weighed as a cube two units wide.
    Bounds box = _solids.empty() ? Bounds{{}, Vector3(1)} : _solids.front().shape.GetBounds();
    for (const Solid& solid : _solids) box = box.Including(solid.shape.GetBounds());
    // The floor keeps a flat or empty box from having a zero moment, by which `AddTorque` would
    // divide.
    const Vector3 squares = glm::max(box.extents * box.extents, 0.0001f);
    // Each moment is a third of the mass times the squares of the other two half sizes. Mass 6 and
    // extents (1, 2, 3) give (13, 10, 5) * 2 = (26, 20, 10).
    Inertia inertia{_mass, box.center, (squares.x + squares.y + squares.z - squares) * _mass / 3.f};
    const int frozen = static_cast<int>(_constraints);
    for (int axis = 0; axis < 3; ++axis) {
        // The shift binds before the `&`. For the y axis, the bits tested are 2 here and 16 below.
        inertia.freeToMove[axis] = !(frozen & 1 << axis);
        inertia.freeToTurn[axis] = !(frozen & 8 << axis) && !_freezeRotation;
    }
    return inertia;
}

void Rigidbody::Reshape(Simulation& simulation) {
    std::size_t count = 0;
    bool changed = false;
    for (const Collider* collider : _colliders) {
        if (collider->IsTrigger()) continue;
        // Colliders follow the transform, so they are measured from the pose it was left in, not
        // from `_motion`, which may be ahead.
        const Solid solid = collider->AsSolid(_shown.position, _shown.rotation);
        // The first difference cuts off the rest of the old list, and later solids are appended
        // anew. If B changes in A, B, C, then A stays and B and C are added again.
        if (count == _solids.size() || !solid.Resembles(_solids[count])) {
            _solids.resize(count);
            _solids.push_back(solid);
            changed = true;
        }
        ++count;
    }
    // Catches solids that have gone from the end, which the loop cannot notice.
    changed |= count != _solids.size();
    _solids.resize(count);
    // Weighed only now, as the box comes from the updated solids. A new mass, constraint or
    // kinematic state also shows up here, and the new body starts from `_motion`, so it loses no
    // speed.
    if (const Inertia inertia = Weigh(); changed || inertia != _inertia) {
        _inertia = inertia;
        _simulated.reset(count ? new Simulation::Body(simulation, _solids, inertia, _motion)
                               : nullptr);
    }
}

void Rigidbody::Accelerate(float seconds, Vector3 gravity) {
    if (_useGravity) _acceleration += gravity;
    _motion.velocity += _acceleration * seconds;
    // Drag 0.5 over 0.02 s keeps 0.99 of the velocity. The clamp lets a huge drag stop the body
    // but not reverse it, and a frozen axis multiplies by 0.
    _motion.velocity *= _inertia.freeToMove * Clamp01(1 - _drag * seconds);
    _motion.angularVelocity += _angularAcceleration * seconds;
    _motion.angularVelocity *= _inertia.freeToTurn * Clamp01(1 - _angularDrag * seconds);
}

void Rigidbody::BeginStep(Simulation& simulation, float seconds, Vector3 gravity) {
    FollowTransform();
    Reshape(simulation);
    if (_isKinematic) {
        // `_motion` already holds the target of the last move: 0.1 units in 0.02 s make a velocity
        // of 5. Without a new move the result is zero.
        _motion.velocity = (_motion.position - _latest.position) / seconds;
    } else {
        Accelerate(seconds, gravity);
    }
    // Forces last for one step, so they are cleared whether or not they were used.
    _acceleration = _angularAcceleration = Vector3(0);
    if (_simulated) _simulated->Write(_motion);
}

void Rigidbody::EndStep(float seconds) {
    if (_simulated && !_isKinematic) {
        _motion = _simulated->Read();
    } else if (!_isKinematic) {
        _motion.position += _motion.velocity * seconds;
        // Without rotation there is no axis to divide out.
        if (const float rate = Length(_motion.angularVelocity); rate > 0) {
            const Quaternion turn = glm::angleAxis(rate * seconds, _motion.angularVelocity / rate);
            _motion.rotation = glm::normalize(turn * _motion.rotation);
        }
    }
    _earlier = std::exchange(_latest, {_motion.position, _motion.rotation});
    // A body that has just stopped has two equal poses, yet its transform may still be between the
    // older ones. Since `Interpolate` skips such a body, it is brought home here.
    if (_earlier != _latest || !_caughtUp) Show(_latest);
}

void Rigidbody::Interpolate(float fraction) {
    if (_earlier == _latest) return;
    // If something has moved the object since the step, its new place replaces both poses, and the
    // lines below leave it there.
    FollowTransform();
    Show({Lerp(_earlier.position, _latest.position, fraction),
          Lerp(_earlier.rotation, _latest.rotation, fraction)});
}

}  // namespace QZ::Vorlund::Engine
