#include "vorlund-core/pooling/assets/GeneralScriptableObjectPool.h"

namespace QZ::Vorlund::Core {

bool GeneralScriptableObjectPool::ContainsPoolFor(const Poolable& originalOrClone) const {
    return originalOrClone->IsInitialized() && ContainsRegistry(originalOrClone->Original());
}

void GeneralScriptableObjectPool::Register(const Poolable& original, int initialCount) {
    if (ContainsRegistry(original)) return;
    if (original->IsInitialized())
        return Log::Error("This object is already initialized in another pool!", original);
    original->InitializeAsOriginal(this);
    _dictionary.Add(original, MakeShared<Registry>());
    for (int i = 0; i < initialCount; ++i) AddCopy(original);
}

GeneralScriptableObjectPool::Poolable GeneralScriptableObjectPool::Unregister(
    const Poolable& originalOrClone) {
    PoolableScriptableObject& object = *originalOrClone;
    if (object.OwnerPool() != this) {
        Log::Error(object.IsInitialized() ? "Not owned by this pool" : "Not Initialized", &object);
        return {};
    }
    Registry& registry = *_dictionary.At(object.Original());
    if (object.IsClone()) {
        if (const auto place = std::exchange(object._place, {})) {
            (object.IsActive() ? registry.ActiveObjects : registry.InActiveObjects).erase(*place);
        }
        return &object;
    }
    std::list<Poolable> copies = std::exchange(registry.ActiveObjects, {});
    copies.splice(copies.end(), registry.InActiveObjects);
    copies.remove(nullptr);
    for (const Poolable& copy : copies) copy->_place.reset();
    for (const Poolable& copy : copies) {
        copy->CheckoutDestroy();
        Destroy(copy);
    }
    return &object;
}

GeneralScriptableObjectPool::Poolable GeneralScriptableObjectPool::Retrieve(
    const Poolable& original) {
    if (!original->IsInitialized()) Register(original, 1);
    if (original->OwnerPool() != this) {
        Log::Error("Owner is not this pool for " + original->ToString(), original);
        return {};
    }
    Registry& registry = *_dictionary.At(original->Original());
    std::list<Poolable>& idle = registry.InActiveObjects;
    while (!idle.empty() && !idle.front()) idle.pop_front();
    if (idle.empty()) AddCopy(original->Original());
    const Poolable copy = idle.front();
    registry.ActiveObjects.splice(registry.ActiveObjects.end(), idle, idle.begin());
    copy->CheckoutRetrieval();
    return copy;
}

void GeneralScriptableObjectPool::Return(const Poolable& clone) {
    if (!clone || !clone->IsActive() || !clone->_place || clone->OwnerPool() != this) return;
    Registry& registry = *_dictionary.At(clone->Original());
    clone->CheckoutReturn();
    registry.InActiveObjects.splice(registry.InActiveObjects.end(), registry.ActiveObjects,
                                    *clone->_place);
}

void GeneralScriptableObjectPool::WhenDestroyed() {
    // The copies last to the end of the frame: the actors that go with this pool still exit them.
    _isGoing = true;
    for (const auto& [original, registry] : OrderedMap(_dictionary)) {
        if (original) Unregister(original);
    }
}

void GeneralScriptableObjectPool::AddCopy(const Poolable& original) {
    const Poolable copy = Duplicate(original);
    if (_isGoing) Destroy(copy);
    if (original->UseInjection() && Container()) Container()->Inject(*copy);
    copy->InitializeAsClone(this, original);
    std::list<Poolable>& idle = _dictionary.At(original)->InActiveObjects;
    copy->_place = idle.insert(idle.end(), copy);
}

}  // namespace QZ::Vorlund::Core
