#pragma once

#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

class IScriptableObjectPool;

/// What the data-asset pool needs of an asset whose uses each run on a copy.
class IPoolableScriptableObject {
public:
    virtual ~IPoolableScriptableObject() = default;

    /// Whether copies are injected when they are made.
    virtual bool UseInjection() const = 0;
    /// The pool that has taken it in; empty before any pool has seen it.
    virtual Ref<IScriptableObjectPool> OwnerPool() const = 0;
    /// An original is its own; empty before any pool has seen it.
    virtual Ref<IPoolableScriptableObject> Original() const = 0;
    /// The asset itself, to be copied, destroyed and named.
    virtual Ref<DataAsset> SelfSO() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsClone() const = 0;
    /// A copy that has been handed out.
    virtual bool IsActive() const = 0;
    virtual bool IsOriginal() const = 0;

    virtual void InitializeAsOriginal(const Ref<IScriptableObjectPool>& ownerPool) = 0;
    virtual void InitializeAsClone(const Ref<IScriptableObjectPool>& ownerPool,
                                   const Ref<IPoolableScriptableObject>& original) = 0;
    virtual void CheckoutRetrieval() = 0;
    virtual void CheckoutReturn() = 0;
    virtual void CheckoutDestroy() = 0;
};

/// An asset whose uses each run on a copy from the data-asset pool. An original belongs to the
/// first pool that sees it, and is free again once that pool has gone.
class PoolableScriptableObject : public DataAsset, public IPoolableScriptableObject {
public:
    Ref<IScriptableObjectPool> OwnerPool() const override { return _ownerPool; }
    Ref<IPoolableScriptableObject> Original() const override { return _original; }
    Ref<DataAsset> SelfSO() override { return this; }
    // One might expect an asset to stay initialized for the rest of the run, once a pool has seen
    // it. But its pool goes with its scene, and an asset still bound to it would be refused by the
    // pool of every scene after; so an asset is free again once its pool has gone.
    bool IsInitialized() const override { return _isInitialized && _ownerPool; }
    bool IsClone() const override { return _isClone; }
    bool IsActive() const override { return _isActive; }
    bool IsOriginal() const override { return _isOriginal && _ownerPool; }

    void InitializeAsOriginal(const Ref<IScriptableObjectPool>& ownerPool) override;
    void InitializeAsClone(const Ref<IScriptableObjectPool>& ownerPool,
                           const Ref<IPoolableScriptableObject>& original) override;
    void CheckoutRetrieval() override;
    void CheckoutReturn() override;
    void CheckoutDestroy() override { OnCheckoutDestroy(); }

protected:
    virtual void OnInitializeAsOriginal() {}
    virtual void OnInitializeAsClone() {}
    virtual void OnCheckoutDestroy() {}
    virtual void OnCheckoutReturn() {}
    virtual void OnCheckoutRetrieval() {}

private:
    void Join(const Ref<IScriptableObjectPool>& ownerPool,
              const Ref<IPoolableScriptableObject>& original);

    Ref<IPoolableScriptableObject> _original;
    Ref<IScriptableObjectPool> _ownerPool;
    bool _isInitialized = false;
    bool _isOriginal = false;
    bool _isClone = false;
    bool _isActive = false;
};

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
