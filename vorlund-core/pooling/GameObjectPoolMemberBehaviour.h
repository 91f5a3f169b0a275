#pragma once

#include "vorlund-core/pooling/GameObjectPoolMembership.h"
#include "vorlund-core/variables/ActionKey.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

class GameObjectPusher;

/// Sits on the root of every pooled template. When a copy registers, its register key goes to the
/// object's first receiver of keys: that is how a pooled actor learns to initialize.
class GameObjectPoolMemberBehaviour : public Component, public IGameObjectPoolMember {
public:
    static void Describe(TypeBuilder<GameObjectPoolMemberBehaviour> type);

    const Shared<IGameObjectPoolMembership>& PoolMembership() override;
    /// Does nothing for an idle copy. An object without a pool is destroyed instead.
    void ReturnPool() override;

private:
    void OnRegister();
    void WhenDestroyed() override;

    Ref<GameObjectPusher> _gameObjectPusher;
    Ref<ActionKey<>> _registerActionKey;
    bool _deactivateOnReturn = true;
    bool _activateOnRetrieve = true;
    bool _destroyIfNotRegistered = true;
    bool _startsActive = false;
    Shared<IGameObjectPoolMembership> _poolMembership;
};

class GameObjectPoolMemberBehaviourCVK
    : public CustomVariableKey<Ref<GameObjectPoolMemberBehaviour>> {};

}  // namespace QZ::Vorlund::Core
