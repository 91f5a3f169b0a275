/*
 * Describes the fields of hit and contact records to the type system, under names given separately
 * from the members, so renaming a member does not by itself change its described name. The records
 * carry results only: Contacts fills ContactPoint and Collision for its listeners.
 */
#include "engine/physics/Hits.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace QZ::Vorlund::Engine {

void RaycastHit::Describe(TypeBuilder<RaycastHit> type) {
    type.Field("collider", &RaycastHit::collider)
        .Field("point", &RaycastHit::point)
        .Field("normal", &RaycastHit::normal)
        .Field("distance", &RaycastHit::distance);
}

// The values are as seen from thisCollider: the other side gets the opposite normal but the same
// separation.
void ContactPoint::Describe(TypeBuilder<ContactPoint> type) {
    type.Field("point", &ContactPoint::point)
        .Field("normal", &ContactPoint::normal)
        .Field("separation", &ContactPoint::separation)
        .Field("thisCollider", &ContactPoint::thisCollider)
        .Field("otherCollider", &ContactPoint::otherCollider);
}

// The rigidbody is that of the other collider, and is null when that is scenery.
void Collision::Describe(TypeBuilder<Collision> type) {
    type.Field("collider", &Collision::collider)
        .Field("rigidbody", &Collision::rigidbody)
        .Field("relativeVelocity", &Collision::relativeVelocity)
        .Field("contact", &Collision::contact);
}

// Unlike its counterpart above, it describes no collider.
void RaycastHit2D::Describe(TypeBuilder<RaycastHit2D> type) {
    type.Field("point", &RaycastHit2D::point)
        .Field("normal", &RaycastHit2D::normal)
        .Field("distance", &RaycastHit2D::distance);
}

void ContactPoint2D::Describe(TypeBuilder<ContactPoint2D> type) {
    type.Field("point", &ContactPoint2D::point)
        .Field("normal", &ContactPoint2D::normal)
        .Field("separation", &ContactPoint2D::separation);
}

}  // namespace QZ::Vorlund::Engine
