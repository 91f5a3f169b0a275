/*
 * Maps each template to its pool and routes retrieval, setup and upkeep to the pools. Retrieval
 * looks in the map first and then falls back on `CreateDefaultPool`, which gives nothing in the
 * base keeper and goes through a factory in the derived one. One main keeper is shared through a
 * service and made on demand.
 */
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"

namespace QZ::Vorlund::Core {

namespace {

// Reached through `Service`, so every caller of `MainInstance` sees the same keeper.
struct MainKeeper {
    Ref<IGameObjectPoolKeeper> _mainInstance;
};

}  // namespace

Ref<IGameObjectPoolKeeper> PointerModelGameObjectPool::MainInstance() {
    if (!Service<MainKeeper>()._mainInstance) {
        // `Initialize(true)` puts the new keeper into the service, so the service is read again
        // for the result.
        CreateGameObject("[Runtime Initialized Pool]")
            ->AddComponent<PMDefaultHandledGameObjectPool>()
            ->Initialize(true);
    }
    return Service<MainKeeper>()._mainInstance;
}

void PointerModelGameObjectPool::Initialize(bool isMainInstance) {
    _gameObjectPools.Clear();
    // A later main keeper takes the place of an earlier one. Passing false leaves the place as it
    // is, even when this keeper holds it.
    if (isMainInstance) Service<MainKeeper>()._mainInstance = this;
}

// A keeper's first retrieval or override might be expected to start it afresh with `Initialize`.
// Neither does: that would forget, with their copies, the pools added before it by `TryAddPool`.
Ref<GameObject> PointerModelGameObjectPool::Retrieve(const Ref<GameObject>& prefab) {
    // The shared pointer is copied for the call, so the pool outlives its own retrieval even if
    // something removes it from the map meanwhile.
    if (const Shared<IGameObjectPool>* pool = _gameObjectPools.Find(prefab))
        return Shared(*pool)->Retrieve();
    // Read before the pool is made, so that the error message need not ask the prefab again.
    const std::string name = prefab->Name();
    // The retrieval goes to whatever `AddPool` gives back: if the template gained a pool while
    // this one was being made, the earlier one serves.
    if (const Shared<IGameObjectPool> pool = CreateDefaultPool(prefab))
        return AddPool(prefab, pool)->Retrieve();
    Log::Error("Pool doesn't exist for," + name +
                   ", could not create a default pool for it as well, returning null!",
               prefab);
    return {};
}

void PointerModelGameObjectPool::OverridePools(const std::vector<PoolInfo>& infos) {
    OrderedMap<Ref<GameObject>, const PoolInfo*> wanted;
    // The map holds pointers into `infos`, so the list must stay unchanged until the last loop
    // ends.
    for (const PoolInfo& info : infos) wanted[info.Prefab] = &info;
    // `TryRemovePool` erases from the map, so the loop walks the copy that `Pools` gives. The key
    // it passes belongs to that copy and outlives the erased entry.
    for (const auto& [prefab, pool] : Pools()) {
        // A pool whose parent has gone is removed even when listed, so that the next loop makes it
        // again under the listed parent. With pools for templates 1 and 2 and a list of 2 and 3,
        // template 1 loses its pool, 2 keeps its pool whatever its entry says, and 3 gets a new
        // one.
        if (!pool->PoolObjectParent() || !wanted.Contains(prefab)) TryRemovePool(prefab);
    }
    for (const auto& [prefab, info] : wanted)
        TryAddPool(info->Parent, prefab, info->AlreadyInstantiatedObjects, info->InitialCount);
}

void PointerModelGameObjectPool::TryAddPool(const Ref<Transform>& parent,
                                            const Ref<GameObject>& prefab,
                                            const GameObjects& alreadyMade, int initialCount) {
    // For a template that already has a pool, the given parent, objects and count are ignored
    // without a message.
    if (ContainsPool(prefab)) return;
    const auto pool = MakeShared<GameObjectPool>();
    // Set up before it enters the map, so a lookup never finds a pool that is half made.
    pool->Initialize(parent, prefab, alreadyMade, initialCount);
    AddPool(prefab, pool);
}

void PointerModelGameObjectPool::TryRemovePool(const Ref<GameObject>& prefab) {
    if (!ContainsPool(prefab)) return;
    // Destroys the copies; dropping the map entry alone would leave them in the scene.
    _gameObjectPools.At(prefab)->Remove();
    _gameObjectPools.Remove(prefab);
}

void PointerModelGameObjectPool::DeleteInactive(int count) {
    for (const auto& [prefab, pool] : Pools()) pool->DeleteInactive(count);
}

void PointerModelGameObjectPool::DeleteAllInactive() {
    for (const auto& [prefab, pool] : Pools()) pool->DeleteAllInactive();
}

void PointerModelGameObjectPool::OptimizeByAverageUsage() {
    for (const auto& [prefab, pool] : Pools()) {
        // Sampled first, so that the average read next can take this sample into account.
        pool->EvaluateUsage();
        // A negative average means a surplus of idle copies, so its sign is turned to get a count:
        // -2.5 gives 2. A positive average of 1.2 gives -2, so the pool is also passed counts
        // below zero.
        pool->DeleteInactive(FloorToInt(-pool->AverageInactiveCountPerRetrieve()));
    }
}

void PointerModelGameObjectPool::Remove() {
    // Unlike `TryRemovePool`, this leaves the entries in the map.
    for (const auto& [prefab, pool] : Pools()) pool->Remove();
}

Shared<IGameObjectPool> PointerModelGameObjectPool::AddPool(const Ref<GameObject>& prefab,
                                                            const Shared<IGameObjectPool>& pool) {
    if (!ContainsPool(prefab)) return _gameObjectPools.Add(prefab, pool);
    Log::Info("Already contains pool for " + prefab->Name(), prefab);
    return _gameObjectPools.At(prefab);
}

Shared<IGameObjectPool> DefaultGameObjectPoolFactory::CreateGameObjectPool(
    const Ref<Transform>& parent, const Ref<GameObject>& prefab, int initialCount) {
    const auto pool = MakeShared<GameObjectPool>();
    pool->Initialize(parent, prefab, {}, initialCount);
    return pool;
}

void PMDefaultHandledGameObjectPool::Describe(TypeBuilder<PMDefaultHandledGameObjectPool> type) {
    type.Base<PointerModelGameObjectPool>().Inject(&PMDefaultHandledGameObjectPool::DefaultFactory);
}

Shared<IGameObjectPool> PMDefaultHandledGameObjectPool::CreateDefaultPool(
    const Ref<GameObject>& prefab) {
    if (!DefaultFactory) DefaultFactory = &Service<DefaultGameObjectPoolFactory>();
    const Ref<GameObject> parent =
        CreateGameObject(prefab->Name() + "[PoolParent]", GetTransform());
    // The initial count of 1 matches the single retrieval that led here.
    return DefaultFactory->CreateGameObjectPool(parent->GetTransform(), prefab, 1);
}

Ref<GameObject> VPoolHelpers::CreateObject(const Ref<IGameObjectPoolKeeper>& keeper,
                                           const Ref<GameObject>& prefab,
                                           const Ref<Transform>& parent,
                                           std::optional<Vector3> localPosition,
                                           std::optional<Quaternion> localRotation,
                                           std::optional<Vector3> localScale) {
    const Ref<GameObject> copy = keeper->Retrieve(prefab);
    // One might expect the copy to be placed in every case. A keeper that gives none has said
    // why, and there is nothing to place.
    if (!copy) return {};
    Transform& transform = *copy->GetTransform();
    // The parent comes first because the local values are relative to it; set earlier, they would
    // be measured against the pool's parent.
    transform.SetParent(parent);
    if (localPosition) transform.SetLocalPosition(*localPosition);
    if (localRotation) transform.SetLocalRotation(*localRotation);
    if (localScale) transform.SetLocalScale(*localScale);
    return copy;
}

}  // namespace QZ::Vorlund::Core
