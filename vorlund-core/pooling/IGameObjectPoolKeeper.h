#pragma once

#include "vorlund-core/pooling/IGameObjectPool.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

/// How one pool is to be set up.
struct PoolInfo {
    static void Describe(TypeBuilder<PoolInfo> type) {
        type.Field("Parent", &PoolInfo::Parent)
            .Field("Prefab", &PoolInfo::Prefab)
            .Field("AlreadyInstantiatedObjects", &PoolInfo::AlreadyInstantiatedObjects)
            .Field("InitialCount", &PoolInfo::InitialCount);
    }

    Ref<Transform> Parent;
    Ref<GameObject> Prefab;
    GameObjects AlreadyInstantiatedObjects;
    int InitialCount = 0;
};

/// Keeps a pool for each template.
class IGameObjectPoolKeeper {
public:
    virtual ~IGameObjectPoolKeeper() = default;

    /// Forgets the existing pools; their objects stay.
    virtual void Initialize(bool isMainInstance) = 0;
    /// A copy, switched on and still under its pool's parent; nothing, after an error, when there
    /// is no pool for the template and none can be made.
    virtual Ref<GameObject> Retrieve(const Ref<GameObject>& prefab) = 0;
    virtual bool ContainsPool(const Ref<GameObject>& prefab) const = 0;
    /// Keeps the listed pools that exist, makes the other listed ones, and destroys the rest.
    virtual void OverridePools(const std::vector<PoolInfo>& infos) = 0;
    virtual void TryAddPool(const Ref<Transform>& parent, const Ref<GameObject>& prefab,
                            const GameObjects& alreadyMade, int initialCount) = 0;
    virtual void TryRemovePool(const Ref<GameObject>& prefab) = 0;

    // These go to every pool.
    virtual void DeleteInactive(int count) = 0;
    virtual void DeleteAllInactive() = 0;
    virtual void OptimizeByAverageUsage() = 0;
    virtual void Remove() = 0;
};

class IGameObjectPoolKeeperCVK : public CustomVariableKey<Ref<IGameObjectPoolKeeper>> {};

namespace VPoolHelpers {

/// A copy under `parent`. What is not given of its local pose stays as the move leaves it.
Ref<GameObject> CreateObject(const Ref<IGameObjectPoolKeeper>& keeper,
                             const Ref<GameObject>& prefab, const Ref<Transform>& parent,
                             std::optional<Vector3> localPosition = {},
                             std::optional<Quaternion> localRotation = {},
                             std::optional<Vector3> localScale = {});

}  // namespace VPoolHelpers

}  // namespace QZ::Vorlund::Core
