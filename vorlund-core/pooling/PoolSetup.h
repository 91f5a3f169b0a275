/*
 * Binds a scene's keeper and the default pool factory for injection, and lets an action key
 * replace the keeper's pools with a configured list. The keeper bound by the installer can serve
 * the overrider, which asks for it by interface. An actor's blackboard imports its object pool and
 * its keeper by key instead.
 */
#pragma once

// What brings the pools to a scene, and to an actor.
#include "engine/inject/Context.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"
#include "vorlund-core/variables/ActionKey.h"

namespace QZ::Vorlund::Core {

class GameObjectPoolInstaller : public MonoInstaller {
public:
    static void Describe(TypeBuilder<GameObjectPoolInstaller> type) {
        type.Base<MonoInstaller>().Field("_poolModel", &GameObjectPoolInstaller::_poolModel);
    }

    void InstallBindings() override {
        // Bound under the interface too, since that is the type a default-handling keeper asks
        // for.
        Container()->BindSingle<DefaultGameObjectPoolFactory, IDefaultGameObjectPoolFactory>();
        Container()->BindInstance<IGameObjectPoolKeeper>(_poolModel);
    }

private:
    Ref<PointerModelGameObjectPool> _poolModel;
};

/// Replaces the keeper's pools by its own list when it receives its key.
class GameObjectPoolOverrider : public Component, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<GameObjectPoolOverrider> type) {
        type.Base<Component>()
            .Field("_initializeKey", &GameObjectPoolOverrider::_initializeKey)
            .Field("_poolSetupList", &GameObjectPoolOverrider::_poolSetupList)
            .Inject(&GameObjectPoolOverrider::_poolModel);
    }

    void Invoke(const Ref<ActionKey<>>& key) override {
        // The receiver may be sent other keys, so it acts on the configured one alone. Sending
        // that key again runs the override again, and listed pools that are still usable stay.
        if (key != _initializeKey) return;
        _poolModel->OverridePools(_poolSetupList);
        Log::Info("Initialize Pool Overrider");
    }

private:
    Ref<ActionKey<>> _initializeKey;
    std::vector<PoolInfo> _poolSetupList;
    // Comes from injection and not from a described field, so injection has to happen before the
    // key arrives.
    Ref<IGameObjectPoolKeeper> _poolModel;
};

// clang-format off
class PoolUserActorBlackboard : public RowBlackboard<
    Imported<IScriptableObjectPoolCVK, "ScriptableObjectPoolCVK">,
    Imported<IGameObjectPoolKeeperCVK, "PoolModelCVK">> {};
// clang-format on

}  // namespace QZ::Vorlund::Core
