#pragma once

#include "engine/physics/ContactListeners.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

/// Marks an object whose collisions a `CollisionDetector` reports.
class CollisionDetectable : public Component {};

class BaseCollisionDetector : public Component {
public:
    virtual Ref<Collider> GetCollider() = 0;

    Event<const Collision&> onCollisionEnter;
    Event<const Collision&> onCollisionExit;
};

/// Reports its object's collisions with colliders that have a `CollisionDetectable` beside them.
class CollisionDetector : public BaseCollisionDetector, public ICollisionListener {
public:
    /// Looked up once, even when there is none.
    Ref<Collider> GetCollider() override;

private:
    void WhenCollisionEntered(const Collision& collision) override;
    void WhenCollisionExited(const Collision& collision) override;

    bool _foundCollider = false;
    Ref<Collider> _collider;
};

class CollisionDetectorCVK : public CustomVariableKey<Ref<CollisionDetector>> {};

}  // namespace QZ::Vorlund::Core
