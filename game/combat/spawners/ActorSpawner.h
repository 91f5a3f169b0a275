#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Gizmos.h"
#include "game/Namespace.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/blackboards/BaseVariableBlackboard.h"
#include "vorlund-core/blackboards/VariableBlackboardImporterBase.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/variables/ActionKey.h"

namespace QZ::Game {

class ActorSpawnHandler : public Component {
public:
    /// The actors that chance gave in this call, placed but not begun.
    virtual std::vector<Ref<Actor>> ProbabilitySpawn(
        const Ref<IVariableBlackboard>& spawnBlackboard) = 0;
};

/// Takes an actor from the pool, puts it where the spawner is, and copies preset values into it.
class ActorSpawner : public ActorSpawnHandler,
                     public virtual IActionKeyInvokable<>,
                     public IDrawsGizmos {
public:
    static void Describe(TypeBuilder<ActorSpawner> type);

    void Invoke(const Ref<ActionKey<>>& key) override;
    void Initialize();
    /// Spawns one at once, begins it, and adds it to the group if there is one.
    void SelfSpawn();
    std::vector<Ref<Actor>> ProbabilitySpawn(
        const Ref<IVariableBlackboard>& spawnBlackboard) override;
    void DrawGizmos(Gizmos& gizmos) override;

private:
    /// Nothing when the pool yields nothing.
    Ref<Actor> Place(const Var<Ref<IGameObjectPoolKeeper>>& pool);

    Ref<ActorGroup> _actorGroup;
    Ref<GameObject> _prefab;
    Ref<BaseVariableBlackboard> _variableReplacementBlackboard, _variableBlackboard;
    Ref<VariableBlackboardImporterBase> _variableReplacementBlackboardImporter, _importer;
    Ref<ParticleSystem> _spawnParticle;
    Ref<ActionKey<>> _initializeKey, _spawnKey;
    Ref<IGameObjectPoolKeeperCVK> _poolModelCVK;
    Ref<floatCVK> _spawnProbabilityCVK;
};

}  // namespace QZ::Game
