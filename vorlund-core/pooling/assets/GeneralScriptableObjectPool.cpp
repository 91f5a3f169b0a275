#include "vorlund-core/pooling/assets/GeneralScriptableObjectPool.h"

namespace QZ::Vorlund::Core {

bool GeneralScriptableObjectPool::ContainsPoolFor(const Poolable& originalOrClone) const {
    return originalOrClone->IsInitialized() && ContainsRegistry(originalOrClone->Original());
}

void GeneralScriptableObjectPool::Register(const Poolable& original, int initialCount) {
    if (ContainsRegistry(original)) return;
    if (original->IsInitialized())
        return Log::Error("This object is already initialized in another pool!",
                          original->SelfSO());
    original->InitializeAsOriginal(this);
    _dictionary.Add(original, MakeShared<Registry>());
    for (int i = 0; i < initialCount; ++i) AddCopy(original);
}

GeneralScriptableObjectPool::Poolable GeneralScriptableObjectPool::Unregister(
    const Poolable& originalOrClone) {
    IPoolableScriptableObject& object = *originalOrClone;
    if (object.OwnerPool() != this) {
        Log::Error(object.IsInitialized() ? "Not owned by this pool" : "Not Initialized",
                   object.SelfSO());
        return {};
    }
    if (object.IsClone()) {
        Unlist(originalOrClone);
        return originalOrClone;
    }
    Registry& registry = *_dictionary.At(originalOrClone);
    std::list<Poolable> copies = std::exchange(registry.ActiveObjects, {});
    copies.splice(copies.end(), registry.InActiveObjects);
    for (const Poolable& copy : copies) _places.erase(copy.Identity());
    copies.remove(nullptr);
    for (const Poolable& copy : copies) {
        copy->CheckoutDestroy();
        Destroy(copy->SelfSO());
    }
    return originalOrClone;
}

GeneralScriptableObjectPool::Poolable GeneralScriptableObjectPool::Retrieve(
    const Poolable& original) {
    if (!original->IsInitialized()) Register(original, 1);
    if (original->OwnerPool() != this) {
        Log::Error("Owner is not this pool for " + original->SelfSO()->ToString(),
                   original->SelfSO());
        return {};
    }
    Registry& registry = *_dictionary.At(original->Original());
    std::list<Poolable>& idle = registry.InActiveObjects;
    while (!idle.empty() && !idle.front()) {
        _places.erase(idle.front().Identity());
        idle.pop_front();
    }
    if (idle.empty()) AddCopy(original->Original());
    const Poolable copy = idle.front();
    registry.ActiveObjects.splice(registry.ActiveObjects.end(), idle, idle.begin());
    copy->CheckoutRetrieval();
    return copy;
}

void GeneralScriptableObjectPool::Return(const Poolable& clone) {
    if (!clone || !clone->IsActive() || clone->OwnerPool() != this) return;
    const auto place = _places.find(clone.Identity());
    if (place == _places.end()) return;
    Registry& registry = *_dictionary.At(clone->Original());
    clone->CheckoutReturn();
    registry.InActiveObjects.splice(registry.InActiveObjects.end(), registry.ActiveObjects,
                                    place->second);
}

void GeneralScriptableObjectPool::WhenDestroyed() {
    // The copies last to the end of the frame: the actors that go with this pool still exit them.
    _isGoing = true;
    for (const auto& [original, registry] : OrderedMap(_dictionary)) {
        if (original) Unregister(original);
    }
}

void GeneralScriptableObjectPool::AddCopy(const Poolable& original) {
    const Poolable copy = Duplicate(original->SelfSO()).As<IPoolableScriptableObject>();
    // One might expect a copy to last until its original is unregistered. A pool that is going
    // unregisters nothing more, so a copy asked of it now goes at the end of the frame with the
    // rest.
    if (_isGoing) Destroy(copy->SelfSO());
    // One might expect every copy that asks for it to be injected. A pool that no scene context
    // installed has no container to inject with, so it says so once and its copies go without.
    if (original->UseInjection()) {
        if (Container()) {
            Container()->Inject(*copy.Target());
        } else if (!std::exchange(_toldOfNoContainer, true)) {
            Log::Error(
                "No scene context has installed this pool, so the copies it makes are not "
                "injected",
                this);
        }
    }
    copy->InitializeAsClone(this, original);
    std::list<Poolable>& idle = _dictionary.At(original)->InActiveObjects;
    _places.emplace(copy.Identity(), idle.insert(idle.end(), copy));
}

void GeneralScriptableObjectPool::Unlist(const Poolable& copy) {
    const auto place = _places.find(copy.Identity());
    if (place == _places.end()) return;
    Registry& registry = *_dictionary.At(copy->Original());
    (copy->IsActive() ? registry.ActiveObjects : registry.InActiveObjects).erase(place->second);
    _places.erase(place);
}

}  // namespace QZ::Vorlund::Core
