#pragma once

#include "vorlund-core/pooling/GameObjectPool.h"

namespace QZ::Vorlund::Core {

/// A scene's keeper of pools. On its own it has only the pools that it is given.
class PointerModelGameObjectPool : public Component, public IGameObjectPoolKeeper {
public:
    /// Made on demand, as "[Runtime Initialized Pool]", when no keeper has claimed the place.
    static Ref<IGameObjectPoolKeeper> MainInstance();

    void Initialize(bool isMainInstance) override;
    Ref<GameObject> Retrieve(const Ref<GameObject>& prefab) override;
    bool ContainsPool(const Ref<GameObject>& prefab) const override {
        return _gameObjectPools.Contains(prefab);
    }
    /// Of two entries for one template, the later counts.
    void OverridePools(const std::vector<PoolInfo>& infos) override;
    void TryAddPool(const Ref<Transform>& parent, const Ref<GameObject>& prefab,
                    const GameObjects& alreadyMade, int initialCount) override;
    void TryRemovePool(const Ref<GameObject>& prefab) override;
    void DeleteInactive(int count) override;
    void DeleteAllInactive() override;
    void OptimizeByAverageUsage() override;
    void Remove() override;

    /// Gives the pool that the template has afterwards: an earlier one stays.
    Shared<IGameObjectPool> AddPool(const Ref<GameObject>& prefab,
                                    const Shared<IGameObjectPool>& pool);
    /// A copy of the map from template to pool.
    OrderedMap<Ref<GameObject>, Shared<IGameObjectPool>> Pools() const { return _gameObjectPools; }

protected:
    virtual Shared<IGameObjectPool> CreateDefaultPool(const Ref<GameObject>&) { return {}; }

private:
    OrderedMap<Ref<GameObject>, Shared<IGameObjectPool>> _gameObjectPools;
};

class IDefaultGameObjectPoolFactory {
public:
    virtual ~IDefaultGameObjectPoolFactory() = default;
    virtual Shared<IGameObjectPool> CreateGameObjectPool(const Ref<Transform>& parent,
                                                         const Ref<GameObject>& prefab,
                                                         int initialCount) = 0;
};

class DefaultGameObjectPoolFactory : public Tracked, public IDefaultGameObjectPoolFactory {
public:
    Shared<IGameObjectPool> CreateGameObjectPool(const Ref<Transform>& parent,
                                                 const Ref<GameObject>& prefab,
                                                 int initialCount) override;
};

/// A keeper that makes a pool for any template that it is asked for.
class PMDefaultHandledGameObjectPool : public PointerModelGameObjectPool {
public:
    static void Describe(TypeBuilder<PMDefaultHandledGameObjectPool> type);

    /// Where none is injected, the default one serves.
    Ref<IDefaultGameObjectPoolFactory> DefaultFactory;

private:
    Shared<IGameObjectPool> CreateDefaultPool(const Ref<GameObject>& prefab) override;
};

}  // namespace QZ::Vorlund::Core
