#pragma once

#include <list>

#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

class IScriptableObjectPool;

/// An asset whose uses each run on a copy from the data-asset pool. An original belongs to the
/// first pool that sees it, and is free again once that pool has gone.
class PoolableScriptableObject : public DataAsset {
public:
    /// Whether copies are injected when they are made.
    virtual bool UseInjection() const = 0;

    Ref<IScriptableObjectPool> OwnerPool() const { return _ownerPool; }
    /// An original is its own; empty before any pool has seen it.
    Ref<PoolableScriptableObject> Original() const { return _original; }
    Ref<DataAsset> SelfSO() { return this; }
    bool IsInitialized() const { return static_cast<bool>(_ownerPool); }
    bool IsOriginal() const { return IsInitialized() && !_isClone; }
    bool IsClone() const { return _isClone; }
    /// A copy that has been handed out.
    bool IsActive() const { return _isActive; }

    void InitializeAsOriginal(const Ref<IScriptableObjectPool>& ownerPool);
    void InitializeAsClone(const Ref<IScriptableObjectPool>& ownerPool,
                           const Ref<PoolableScriptableObject>& original);
    void CheckoutRetrieval();
    void CheckoutReturn();
    void CheckoutDestroy() { OnCheckoutDestroy(); }

protected:
    virtual void OnInitializeAsOriginal() {}
    virtual void OnInitializeAsClone() {}
    virtual void OnCheckoutDestroy() {}
    virtual void OnCheckoutReturn() {}
    virtual void OnCheckoutRetrieval() {}

private:
    friend class GeneralScriptableObjectPool;

    void Join(const Ref<IScriptableObjectPool>& ownerPool,
              const Ref<PoolableScriptableObject>& original);

    Ref<PoolableScriptableObject> _original;
    Ref<IScriptableObjectPool> _ownerPool;
    bool _isClone = false;
    bool _isActive = false;
    /// Its place in one of its pool's two lists, so that a return searches neither.
    std::optional<std::list<Ref<PoolableScriptableObject>>::iterator> _place;
};

using IPoolableScriptableObject = PoolableScriptableObject;

/// Hands out copies of assets, the one that was returned longest ago first.
class IScriptableObjectPool {
public:
    using Poolable = Ref<IPoolableScriptableObject>;

    virtual ~IScriptableObjectPool() = default;
    virtual bool ContainsRegistry(const Poolable& original) const = 0;
    virtual void Register(const Poolable& original, int initialCount) = 0;
    /// A copy passes to the caller; an original has all its copies destroyed.
    virtual Poolable Unregister(const Poolable& originalOrClone) = 0;
    virtual Poolable Retrieve(const Poolable& original) = 0;
    /// Does nothing for anything but a copy that this pool has handed out.
    virtual void Return(const Poolable& clone) = 0;
};

class IScriptableObjectPoolCVK : public CustomVariableKey<Ref<IScriptableObjectPool>> {};

/// The pool under that key; nothing when the key is not set or its variable is missing.
Ref<IScriptableObjectPool> PoolOf(const Ref<IScriptableObjectPoolCVK>& key,
                                  const Ref<IVariableBlackboard>& blackboard);

}  // namespace QZ::Vorlund::Core
