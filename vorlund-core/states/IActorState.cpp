/*
 * Prepares states for entry and cleans up after it: a pooled asset is swapped for a copy, while
 * other states pass through as they are.
 */
#include "vorlund-core/states/IActorState.h"

namespace QZ::Vorlund::Core {

void InitializeSubState(const Ref<IScriptableObjectPool>& pool, const StateRef& state) {
    const auto container = state.As<IInitializedSubState>();
    if (container && !container->IsInitialized()) container->Initialize(pool);
}

StateRef TakeInstance(const Ref<IScriptableObjectPool>& pool, const StateRef& state) {
    if (!state->IsPoolableScriptableObject()) return state;
    return &*pool->Retrieve(state.As<IPoolableScriptableObject>()).As<IActorState>();
}

void ReturnInstance(const StateRef& instance) {
    if (!instance || !instance->IsPoolableScriptableObject()) return;
    const auto copy = instance.As<IPoolableScriptableObject>();
    // The copy knows its own pool, so callers need not pass one.
    if (copy->OwnerPool()) copy->OwnerPool()->Return(copy);
}

std::string TextOf(const StateRef& state) {
    // A state that is no `Object` gives its bare name.
    if (const Ref<Object> object = state.As<Object>()) return object->ToString();
    return state ? state->Name() : "null";
}

}  // namespace QZ::Vorlund::Core
