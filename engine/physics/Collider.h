#pragma once

#include "engine/physics/bullet/ColliderTree.h"
#include "engine/physics/bullet/Simulation.h"

namespace QZ::Vorlund::Engine {

class PhysicMaterial;
class PhysicsWorld;
class Rigidbody;

/// A shape that casts hit and that others touch. It belongs to the nearest body on its own object
/// or above it; without one it is scenery. A trigger reports what is in it, and stops nothing.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider> type);

    bool IsTrigger() const { return _isTrigger; }
    /// Ends the collider's contacts, which begin anew with the next step.
    void SetIsTrigger(bool isTrigger);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Change(_center, center); }
    Ref<PhysicMaterial> Material() const { return _material; }
    /// The tag of its object.
    const std::string& Tag() const { return _gameObject->Tag(); }

    /// Both are in world space.
    Shape GetShape() const;
    Bounds GetBounds() const { return GetShape().GetBounds(); }

protected:
    /// The shape about its own centre, for an object of that scale.
    virtual Shape Scaled(Vector3 scale) const = 0;

    template <class T>
    void Change(T& field, T value) {
        field = value;
        NoteChange();
    }

private:
    friend class Contacts;
    friend class PhysicsWorld;
    friend class Rigidbody;

    /// What the physics world knows of a collider that is switched on.
    struct Presence {
        /// Counts up as colliders are switched on, and so gives them a stable order.
        std::uint64_t serial = 0;
        Shape shape;
        int layer = 0;
        LayerMask meets;
        Rigidbody* body = nullptr;
        ColliderTree::Leaf* leaf = nullptr;
        std::unique_ptr<Simulation::Body> scenery;
        /// Changed since the fields above were last filled, and since contacts were last sought.
        bool stale = false;
        bool moved = false;
    };

    void WhenEnabled() final;
    void WhenDisabled() final;
    void WhenDestroyed() final;
    void NoteChange();
    Solid AsSolid(Vector3 framePosition, Quaternion frameRotation) const;

    bool _isTrigger = false;
    Vector3 _center;
    Ref<PhysicMaterial> _material;
    Presence _presence;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider> type);

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { Change(_size, size); }

private:
    Shape Scaled(Vector3 scale) const override;

    Vector3 _size{1};
};

/// Grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider> type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    Shape Scaled(Vector3 scale) const override;

    float _radius = 0.5f;
};

/// Stands along its object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider> type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }

private:
    Shape Scaled(Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace QZ::Vorlund::Engine
