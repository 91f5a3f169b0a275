/*
 * Connects colliders to the physics world and turns their measurements into world-space shapes.
 * Switching a collider on registers it and starts listening to its transform; switching it off
 * undoes both. While it is on, changes merely mark it stale, so that several changes in a row cost
 * one refresh. Each subclass supplies Scaled, and GetShape adds position and rotation.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace QZ::Vorlund::Engine {

void Collider::Describe(TypeBuilder<Collider> type) {
    type.Base<Component>()
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("center", &Collider::_center)
        .Field("material", &Collider::_material)
        .Method("SetIsTrigger", &Collider::SetIsTrigger);
}

void Collider::SetIsTrigger(bool isTrigger) {
    // The new value is stored even while the collider is off; the world then has nothing to renew.
    if (std::exchange(_isTrigger, isTrigger) == isTrigger || !IsActiveAndEnabled()) return;
    Service<PhysicsWorld>().Renew(*this);
}

Shape Collider::GetShape() const {
    const Transform& transform = *GetTransform();
    // Mirrored objects have negative scales, which would turn the extents negative.
    Shape shape = Scaled(glm::abs(transform.WorldScale()));
    shape.center = transform.TransformPoint(_center);
    shape.rotation = transform.Rotation();
    return shape;
}

void Collider::WhenEnabled() {
    GetTransform()->onChanged.Add(this, &Collider::NoteChange);
    Service<PhysicsWorld>().Add(*this);
}

void Collider::WhenDisabled() {
    GetTransform()->onChanged.Remove(this, &Collider::NoteChange);
    Service<PhysicsWorld>().Remove(*this);
}

void Collider::WhenDestroyed() {
    // Exits may still be queued behind a listener that is being told. They go out now, before the
    // collider is gone.
    Service<PhysicsWorld>().GetContacts().DeliverExits();
}

void Collider::NoteChange() {
    // A serial of zero means that the world does not hold this collider.
    if (_presence.serial && !_presence.stale) Service<PhysicsWorld>().MarkStale(*this);
}

Solid Collider::AsSolid(Vector3 framePosition, Quaternion frameRotation) const {
    // Uses the shape last stored in the presence, not the transform's current state.
    return {_presence.shape.RelativeTo(framePosition, frameRotation), _presence.layer,
            _presence.meets, _material ? _material->Friction() : PhysicMaterial::DefaultFriction};
}

void BoxCollider::Describe(TypeBuilder<BoxCollider> type) {
    type.Base<Collider>()
        .Field("size", &BoxCollider::_size)
        .Method("SetSize", &BoxCollider::SetSize);
}

Shape BoxCollider::Scaled(Vector3 scale) const {
    return {.extents = glm::abs(_size) * scale / 2.0f};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider> type) {
    type.Base<Collider>()
        .Field("radius", &SphereCollider::_radius)
        .Method("SetRadius", &SphereCollider::SetRadius);
}

Shape SphereCollider::Scaled(Vector3 scale) const {
    return {.radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider> type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height);
}

Shape CapsuleCollider::Scaled(Vector3 scale) const {
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // Extents hold half the straight part, without the caps: height 2 and radius 0.5 at scale 1
    // give 1 - 0.5 = 0.5. A capsule lower than its own diameter becomes a sphere.
    return {.extents = Axis::Up * std::max(_height * scale.y / 2 - radius, 0.0f), .radius = radius};
}

}  // namespace QZ::Vorlund::Engine
