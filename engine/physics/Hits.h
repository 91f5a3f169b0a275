#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

class Collider;
class Rigidbody;

/// What a cast met. An empty record has no collider.
struct RaycastHit {
    static void Describe(TypeBuilder<RaycastHit> type);
    bool operator==(const RaycastHit&) const = default;

    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Where two colliders touch. The normal points away from the other one.
struct ContactPoint {
    static void Describe(TypeBuilder<ContactPoint> type);
    bool operator==(const ContactPoint&) const = default;

    Vector3 point;
    Vector3 normal;
    float separation = 0;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// A collision as one of its two sides sees it. Its exit repeats the record of its beginning.
struct Collision {
    static void Describe(TypeBuilder<Collision> type);
    bool operator==(const Collision&) const = default;

    /// The other side's.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    /// The other side's velocity less this side's.
    Vector3 relativeVelocity;
    ContactPoint contact;
};

// Nothing is simulated in two dimensions: these two are values for variables and graphs to hold.

struct RaycastHit2D {
    static void Describe(TypeBuilder<RaycastHit2D> type);
    bool operator==(const RaycastHit2D&) const = default;

    Vector2 point;
    Vector2 normal;
    float distance = 0;
};

struct ContactPoint2D {
    static void Describe(TypeBuilder<ContactPoint2D> type);
    bool operator==(const ContactPoint2D&) const = default;

    Vector2 point;
    Vector2 normal;
    float separation = 0;
};

}  // namespace QZ::Vorlund::Engine
