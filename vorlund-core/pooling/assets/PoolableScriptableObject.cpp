/*
 * Keeps the state that ties an asset to its pool. Both initializers go through `Join`, which
 * records the pool and tells an original from a copy, before they run their hook.
 */
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"

namespace QZ::Vorlund::Core {

void PoolableScriptableObject::InitializeAsOriginal(const Ref<IScriptableObjectPool>& ownerPool) {
    Join(ownerPool, this);
    OnInitializeAsOriginal();
    _isInitialized = true;
}

void PoolableScriptableObject::InitializeAsClone(const Ref<IScriptableObjectPool>& ownerPool,
                                                 const Ref<IPoolableScriptableObject>& original) {
    Join(ownerPool, original);
    OnInitializeAsClone();
    _isInitialized = true;
}

void PoolableScriptableObject::CheckoutRetrieval() {
    _isActive = true;
    OnCheckoutRetrieval();
}

void PoolableScriptableObject::CheckoutReturn() {
    // The flag drops only after the hook, so the hook still sees the copy as active.
    OnCheckoutReturn();
    _isActive = false;
}

void PoolableScriptableObject::Join(const Ref<IScriptableObjectPool>& ownerPool,
                                    const Ref<IPoolableScriptableObject>& original) {
    // Asked before `_ownerPool` changes: an original whose pool has gone still has
    // `_isInitialized` set, and passes only because its old pool reference is empty.
    if (IsInitialized()) Log::Error("Reinitialization!", this);
    _isActive = false;
    _ownerPool = ownerPool;
    _original = original;
    _isOriginal = original.Target() == this;
    _isClone = !_isOriginal;
}

Ref<IScriptableObjectPool> PoolOf(const Ref<IScriptableObjectPoolCVK>& key,
                                  const Ref<IVariableBlackboard>& blackboard) {
    const Var<Ref<IScriptableObjectPool>> variable = key ? key->Get(blackboard) : nullptr;
    return variable ? variable->Value() : nullptr;
}

}  // namespace QZ::Vorlund::Core
