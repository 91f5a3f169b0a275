#include "vorlund-core/sensing/ColliderHandler.h"

#include "engine/physics/Collider.h"

namespace QZ::Vorlund::Core {

void ColliderHandler::Describe(TypeBuilder<ColliderHandler> type) {
    type.Base<Component>()
        .Field("_colliders", &ColliderHandler::_colliders)
        .Method("EnableColliders", &ColliderHandler::EnableColliders)
        .Method("DisableColliders", &ColliderHandler::DisableColliders)
        .Method("InsertCollidersOnObject", &ColliderHandler::InsertCollidersOnObject);
}

void ColliderHandler::EnableColliders() {
    SwitchColliders(true);
    onEnableColliders.Raise(this);
}

void ColliderHandler::DisableColliders() {
    SwitchColliders(false);
    onDisableColliders.Raise(this);
}

void ColliderHandler::InsertCollidersOnObject() {
    _colliders = GetComponents<Collider>();
}

// One might expect every collider of the list to be switched. One that has been destroyed since
// it was listed is passed over, so that the others are still switched and the change announced.
void ColliderHandler::SwitchColliders(bool enabled) {
    for (const Ref<Collider>& collider : std::vector(_colliders)) {
        if (collider) collider->SetEnabled(enabled);
    }
}

}  // namespace QZ::Vorlund::Core
