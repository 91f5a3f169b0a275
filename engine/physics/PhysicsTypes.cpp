/*
 * Adds the physics components, assets, hit records and enums to the registry it is given, all in
 * one call. The two-dimensional records are among them, though nothing simulates them.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Hits.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace QZ::Vorlund::Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Collider, BoxCollider, SphereCollider, CapsuleCollider>();
    types.Add<PhysicsSettings, PhysicMaterial, Rigidbody, Rigidbody2D>();
    types.Add<RaycastHit, RaycastHit2D, ContactPoint, ContactPoint2D, Collision, ForceMode>();
    types.Add<RigidbodyConstraints>();
}

}  // namespace QZ::Vorlund::Engine
