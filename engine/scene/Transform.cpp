/*
 * Stores each transform's pose relative to its parent and works out the world pose when it is
 * read. Local setters write `_local` and call `Invalidate`, which marks the transform and its
 * descendants stale. World setters first convert their value into the parent's space and then go
 * through the local ones. The next read of a stale pose runs `Recompute`, which reads the parent
 * and so refreshes stale ancestors first.
 */
#include "engine/scene/Transform.h"

namespace QZ::Vorlund::Engine {

void Transform::Describe(TypeBuilder<Transform> type) {
    type.Base<Component>()
        .Method("Position", &Transform::Position)
        .Method("SetPosition", &Transform::SetPosition)
        .Method("SetLocalPosition", &Transform::SetLocalPosition)
        .Method("SetLocalScale", &Transform::SetLocalScale)
        .Method("SetLocalEulerAngles", &Transform::SetLocalEulerAngles);
}

Vector3 Transform::LocalEulerAngles() const {
    return Engine::EulerAngles(_local.rotation);
}

void Transform::SetLocalPosition(Vector3 position) {
    _local.position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Must stay of unit length: elsewhere the conjugate serves as the inverse, which holds only
    // for unit quaternions.
    _local.rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _local.scale = scale;
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 angles) {
    SetLocalRotation(Euler(angles));
}

Vector3 Transform::EulerAngles() const {
    return Engine::EulerAngles(Rotation());
}

void Transform::SetPosition(Vector3 position) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = (14 - 10) /
    // 2 = 2.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(Vector3 angles) {
    SetRotation(Euler(angles));
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const {
    return Rotation() * Axis::Forward;
}

Vector3 Transform::Right() const {
    return Rotation() * Axis::Right;
}

Vector3 Transform::Up() const {
    return Rotation() * Axis::Up;
}

void Transform::SetForward(Vector3 direction) {
    // A zero direction is passed over, as when `LookAt` is given the transform's own position.
    if (Normalized(direction) != Vector3(0)) SetRotation(LookRotation(direction, Axis::Up));
}

void Transform::LookAt(Vector3 point) {
    SetForward(point - Position());
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Pose& pose = WorldPose();
    Matrix4x4 matrix = glm::mat4_cast(pose.rotation);
    // Scaling the columns of the rotation applies the scale before the rotation, as
    // `TransformPoint` does.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vector4(pose.position, 1);
    return matrix;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes `TransformPoint` in reverse: position, then rotation, then scale.
    return Unscaled(InverseTransformDirection(world - Position()));
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return Rotation() * local;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return glm::conjugate(Rotation()) * world;
}

Vector3 Transform::Unscaled(Vector3 vector) const {
    const Vector3 scale = WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // A zero scale flattens its axis and has no inverse, so that coordinate becomes 0 and not
        // infinity or NaN.
        vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    }
    return vector;
}

const Transform::Pose& Transform::Recompute() const {
    // Scales are multiplied axis by axis, whatever the rotations. Reading the parent also leaves
    // it fresh, so a fresh transform does not sit below a stale one.
    _world = _parent
                 ? Pose{_parent->TransformPoint(_local.position),
                        _parent->Rotation() * _local.rotation, _parent->WorldScale() * _local.scale}
                 : _local;
    _stale = false;
    return _world;
}

void Transform::Invalidate() {
    // Below a stale transform everything is stale already.
    if (std::exchange(_stale, true)) return;
    // Ten moves with no read between them raise this once. Descendants are not marked yet, so a
    // listener that read their poses now could get old ones.
    onChanged.Raise();
    for (Transform* child = _children.first; child; child = child->_next) child->Invalidate();
}

}  // namespace QZ::Vorlund::Engine
