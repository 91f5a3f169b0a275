/*
 * Passes on a collision only when the other collider has a CollisionDetectable beside it, and
 * hands out its own collider from a lookup made on first demand.
 */
#include "vorlund-core/sensing/CollisionDetector.h"

#include "engine/physics/Collider.h"

namespace QZ::Vorlund::Core {

Ref<Collider> CollisionDetector::GetCollider() {
    // The flag is set whatever the lookup gives, so a collider added after a failed first call is
    // not picked up later.
    if (!std::exchange(_foundCollider, true)) _collider = GetComponent<Collider>();
    return _collider;
}

void CollisionDetector::WhenCollisionEntered(const Collision& collision) {
    if (collision.collider->GetComponent<CollisionDetectable>()) onCollisionEnter.Raise(collision);
}

void CollisionDetector::WhenCollisionExited(const Collision& collision) {
    if (collision.collider->GetComponent<CollisionDetectable>()) onCollisionExit.Raise(collision);
}

}  // namespace QZ::Vorlund::Core
