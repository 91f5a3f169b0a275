#pragma once

// A pool of copies of one template, and what each copy carries to belong to it.
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

using GameObjects = std::vector<Ref<GameObject>>;

/// Keeps the copies of one template, idle or in use.
class IGameObjectPool {
public:
    virtual ~IGameObjectPool() = default;

    /// Below zero when there have been more idle copies than use for them.
    virtual float AverageInactiveCountPerRetrieve() const = 0;
    virtual Ref<Transform> PoolObjectParent() const = 0;
    virtual Ref<GameObject> ClonedGameObject() const = 0;

    virtual void Initialize(const Ref<Transform>& parent, const Ref<GameObject>& prefab,
                            const GameObjects& alreadyMade, int initialCount) = 0;
    /// Takes in objects that it did not make, idle or in use as each one starts.
    virtual void RegisterInstantiatedObjects(const GameObjects& objects) = 0;
    virtual void DeleteInactive(int count) = 0;
    virtual void DeleteAllInactive() = 0;

    virtual Ref<GameObject> Retrieve() = 0;
    virtual void Return(const Ref<GameObject>& object) = 0;
    /// For a copy in use that is being destroyed.
    virtual void ReturnForDestroy(const Ref<GameObject>& object) = 0;
    virtual void EvaluateUsage() = 0;
    /// Destroys every copy, in use or idle.
    virtual void Remove() = 0;
};

/// One object's standing with its pool: registered or not, in use or idle.
class IGameObjectPoolMembership {
public:
    virtual ~IGameObjectPoolMembership() = default;

    /// Both carry the member's object.
    virtual Event<Ref<GameObject>>& onRegister() = 0;
    virtual Event<Ref<GameObject>>& onReturnPool() = 0;

    // The pool reports these.
    virtual void CheckoutRegister(const Ref<IGameObjectPool>& pool) = 0;
    virtual void CheckoutUnregister() = 0;
    virtual void CheckoutRetrieve() = 0;
    virtual void CheckoutReturn() = 0;

    /// Both are false, and do nothing, unless the object is in use.
    virtual bool Return() = 0;
    virtual bool ReturnForDestroy() = 0;

    virtual bool IsRegistered() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool StartsActive() const = 0;
};

/// What a pooled object carries on its root.
class IGameObjectPoolMember {
public:
    virtual ~IGameObjectPoolMember() = default;
    virtual const Shared<IGameObjectPoolMembership>& PoolMembership() = 0;
    virtual void ReturnPool() = 0;
};

}  // namespace QZ::Vorlund::Core
