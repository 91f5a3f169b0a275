#pragma once

#include <list>

#include "vorlund-core/pooling/IGameObjectPool.h"
#include "vorlund-core/pooling/PoolListeners.h"

namespace QZ::Vorlund::Core {

class GameObjectPool;

/// Does something to a pooled object at each step of its membership.
class GOPMembershipOperator {
public:
    virtual ~GOPMembershipOperator() = default;
    virtual void OnStartActive(GameObject&) {}
    virtual void OnStartInactive(GameObject&) {}
    virtual void OnRegister(GameObject&) {}
    virtual void OnUnregister(GameObject&) {}
    virtual void OnRetrieve(GameObject&) {}
    virtual void OnReturn(GameObject&) {}
};

/// Switches the object on while it is in use, and off while it is idle.
class GameObjectActivationOperator : public GOPMembershipOperator {
public:
    GameObjectActivationOperator(bool deactivateOnReturn, bool activateOnRetrieve)
        : _deactivateOnReturn(deactivateOnReturn), _activateOnRetrieve(activateOnRetrieve) {}

    void OnStartActive(GameObject& object) override { OnRetrieve(object); }
    void OnStartInactive(GameObject& object) override { OnReturn(object); }
    void OnRetrieve(GameObject& object) override;
    void OnReturn(GameObject& object) override;

private:
    bool _deactivateOnReturn, _activateOnRetrieve;
};

/// The membership that the pool member component gives its object.
class GameObjectPoolMembership : public Tracked, public IGameObjectPoolMembership {
public:
    GameObjectPoolMembership(const Ref<GameObject>& member, bool startsActive,
                             std::vector<Shared<GOPMembershipOperator>> operators);

    Event<Ref<GameObject>>& onRegister() override { return _onRegister; }
    Event<Ref<GameObject>>& onReturnPool() override { return _onReturnPool; }

    /// Only a `GameObjectPool` is kept, as the membership holds its place in that pool's lists.
    void CheckoutRegister(const Ref<IGameObjectPool>& pool) override;
    void CheckoutUnregister() override;
    void CheckoutRetrieve() override;
    void CheckoutReturn() override;

    bool Return() override;
    bool ReturnForDestroy() override;

    /// With whatever pool registered it, kept or not.
    bool IsRegistered() const override { return _isRegistered; }
    bool IsActive() const override { return _isActive; }
    bool StartsActive() const override { return _startsActive; }

private:
    friend class GameObjectPool;
    using List = std::list<Ref<GameObjectPoolMembership>>;

    void Operate(void (GOPMembershipOperator::*step)(GameObject&));

    Ref<GameObject> _memberGameObject;
    bool _startsActive;
    bool _isRegistered = false;
    bool _isActive = false;
    std::vector<Shared<GOPMembershipOperator>> _membershipOperators;
    Event<Ref<GameObject>> _onRegister, _onReturnPool;
    Ref<GameObjectPool> _registeredPool;

    // Kept here by the pool, so that neither a retrieval nor a return searches or allocates. The
    // listeners are looked up afresh at each step; the lists only lend their room.
    List* _list = nullptr;
    List::iterator _place;
    std::vector<Ref<IGameObjectPoolRetrieveListener>> _retrieveListeners;
    std::vector<Ref<IGameObjectPoolReturnedListener>> _returnedListeners;
};

}  // namespace QZ::Vorlund::Core
