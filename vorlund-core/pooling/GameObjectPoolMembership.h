#pragma once

#include <list>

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

/// One object's standing with its pool: registered or not, in use or idle.
class GameObjectPoolMembership : public Tracked {
public:
    GameObjectPoolMembership(const Ref<GameObject>& member, bool startsActive,
                             std::vector<Shared<GOPMembershipOperator>> operators);

    bool IsRegistered() const { return static_cast<bool>(_registeredPool); }
    bool IsActive() const { return _isActive; }
    bool StartsActive() const { return _startsActive; }

    /// Both are false, and do nothing, unless the object is in use.
    bool Return();
    bool ReturnForDestroy();

    // The pool reports these.
    void CheckoutRegister(const Ref<GameObjectPool>& pool);
    void CheckoutUnregister();
    void CheckoutRetrieve();
    void CheckoutReturn();

    Event<Ref<GameObject>> onRegister, onReturnPool;

private:
    friend class GameObjectPool;
    using List = std::list<Ref<GameObjectPoolMembership>>;

    void Operate(void (GOPMembershipOperator::*step)(GameObject&));

    Ref<GameObject> _memberGameObject;
    bool _startsActive;
    bool _isActive = false;
    std::vector<Shared<GOPMembershipOperator>> _membershipOperators;
    Ref<GameObjectPool> _registeredPool;

    // Kept here by the pool, so that neither a retrieval nor a return searches or allocates.
    List* _list = nullptr;
    List::iterator _place;
    std::vector<Ref<IGameObjectPoolRetrieveListener>> _retrieveListeners;
    std::vector<Ref<IGameObjectPoolReturnedListener>> _returnedListeners;
};

using IGameObjectPoolMembership = GameObjectPoolMembership;

class IGameObjectPoolMember {
public:
    virtual ~IGameObjectPoolMember() = default;
    virtual const Shared<IGameObjectPoolMembership>& PoolMembership() = 0;
    virtual void ReturnPool() = 0;
};

}  // namespace QZ::Vorlund::Core
