/*
 * Gives a pooled object its membership on first demand, and answers the membership's registration
 * event with a push and an action key. Return and destruction both go through the membership,
 * which passes them on to the pool it keeps.
 */
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

#include "vorlund-core/actors/objects/GameObjectPusher.h"

namespace QZ::Vorlund::Core {

void GameObjectPoolMemberBehaviour::Describe(TypeBuilder<GameObjectPoolMemberBehaviour> type) {
    using Self = GameObjectPoolMemberBehaviour;
    type.Base<Component>()
        .Field("_gameObjectPusher", &Self::_gameObjectPusher)
        .Field("_registerActionKey", &Self::_registerActionKey)
        .Field("_deactivateOnReturn", &Self::_deactivateOnReturn)
        .Field("_activateOnRetrieve", &Self::_activateOnRetrieve)
        .Field("_destroyIfNotRegistered", &Self::_destroyIfNotRegistered)
        .Field("_startsActive", &Self::_startsActive)
        .Method("ReturnPool", &Self::ReturnPool);
}

const Shared<IGameObjectPoolMembership>& GameObjectPoolMemberBehaviour::PoolMembership() {
    if (!_poolMembership) {
        // Both flags, and `_startsActive` below, are copied into the membership here, so a change
        // to these fields after the first call has no effect.
        const Shared<GOPMembershipOperator> activation =
            MakeShared<GameObjectActivationOperator>(_deactivateOnReturn, _activateOnRetrieve);
        _poolMembership = MakeShared<GameObjectPoolMembership>(GetGameObject(), _startsActive,
                                                               std::vector{activation});
        // Subscribed before the membership is handed out, so the first registration cannot be
        // missed.
        _poolMembership->onRegister().Add(this, &GameObjectPoolMemberBehaviour::OnRegister);
    }
    return _poolMembership;
}

void GameObjectPoolMemberBehaviour::ReturnPool() {
    // This call makes the membership if there is none yet, which is why the next line can use the
    // field directly.
    if (PoolMembership()->IsRegistered()) {
        _poolMembership->Return();
    } else if (_destroyIfNotRegistered) {
        Destroy(GetGameObject());
    }
}

void GameObjectPoolMemberBehaviour::OnRegister() {
    if (_gameObjectPusher) _gameObjectPusher->TryPush();
    if (const auto receiver = GetComponent<IActionKeyInvokable<>>())
        receiver->Invoke(_registerActionKey);
}

void GameObjectPoolMemberBehaviour::WhenDestroyed() {
    if (!PoolMembership()->IsRegistered()) return;
    // Has to come before the unregistration, which refuses with an error while the copy is in use.
    // For an idle copy this call does nothing.
    _poolMembership->ReturnForDestroy();
    _poolMembership->CheckoutUnregister();
}

}  // namespace QZ::Vorlund::Core
