#pragma once

#include "engine/physics/Hits.h"
#include "vorlund-core/blackboards/GenericOverriders.h"

namespace QZ::Vorlund::Core {

/// Switches a set of colliders on and off together, and announces it afterwards.
class ColliderHandler : public Component {
public:
    static void Describe(TypeBuilder<ColliderHandler> type);

    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }
    void EnableColliders();
    void DisableColliders();
    /// Replaces the list with the colliders of its own object.
    void InsertCollidersOnObject();

    Event<const Ref<ColliderHandler>&> onEnableColliders;
    Event<const Ref<ColliderHandler>&> onDisableColliders;

private:
    void SwitchColliders(bool enabled);

    std::vector<Ref<Collider>> _colliders;
};

class ColliderHandlerCVK : public CustomVariableKey<Ref<ColliderHandler>> {};
class ListColliderHandlerCVK : public CustomVariableKey<SharedList<Ref<ColliderHandler>>> {};
class ColliderHandlerVBOList : public VarListVBO<ColliderHandlerCVK> {};

}  // namespace QZ::Vorlund::Core
