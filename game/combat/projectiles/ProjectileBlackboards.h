/*
 * Defines which variables the blackboards of projectiles and their launchers hold, as lists of
 * rows that pair a variable key type with a name. The simple projectile has rows for a launcher
 * actor and a set of owned colliders, while the one built from states has rows for its launcher's
 * blackboard, its body, its speed and its explosion. The launcher's blackboard also adjusts one
 * row after the base class has built the dictionary.
 */
#pragma once

#include "game/characters/effects/FloatVariableOperatorComponent.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

// clang-format off
/// For a `SimpleProjectileActor`.
class SimplexProjectileActorBlackboard : public RowBlackboard<
    Preset<HashSetColliderCVK, "OwnedCollidersCVK">,
    Blank<ActorCVK, "LauncherActorCVK">,
    Imported<IScriptableObjectPoolCVK, "ScriptableObjectPoolCVK">,
    Imported<IGameObjectPoolKeeperCVK, "PoolModelCVK">> {};

/// For a projectile that is built from states.
class ProjectileActorBlackboard : public RowBlackboard<
    Preset<floatCVK, "UsedChargeCVK">,
    Preset<floatCVK, "ChargeMaxCVK">,
    Preset<floatCVK, "ChargeMinCVK">,
    Preset<floatCVK, "MoveSpeedCVK">,
    Blank<IVariableBlackboardCVK, "LauncherBlackboardCVK">,
    Imported<IScriptableObjectPoolCVK, "ScriptableObjectPoolCVK">,
    Imported<IGameObjectPoolKeeperCVK, "PoolModelCVK">,
    Preset<RigidbodyCVK, "MainRigidbodyCVK">,
    Preset<TransformCVK, "MoveTransformCVK">,
    Preset<RendererCVK, "RendererCVK">,
    Preset<FloatVariableOperatorComponentCVK, "FloatVariableOperatorCVK">,
    Preset<GameObjectCVK, "ExplosionPrefabCVK">> {};

/// Its pool keeper is open to injection, but is not imported from a global blackboard.
class ProjectileLauncherActorBlackboard : public RowBlackboard<
    Blank<IGameObjectPoolKeeperCVK, "PoolModelCVK">,
    Preset<TransformCVK, "LaunchPointCVK">,
    Preset<floatCVK, "ShockChargeCVK">,
    Preset<floatCVK, "PerShotDurationCVK">,
    Preset<GameObjectCVK, "LaunchedPrefabCVK">> {
    // clang-format on
    VariableDictionary CreateBlackboard() override {
        // The base builds the entries first, since the next line changes one that has to exist
        // already.
        VariableDictionary variables = RowBlackboard::CreateBlackboard();
        // The row type is repeated here to get at its key, so it must match the row in the base
        // list in kind, variable type and name. If one of the two is changed alone, this looks up
        // a different key.
        variables.At(Blank<IGameObjectPoolKeeperCVK, "PoolModelCVK">::key)->SetIsImportable(true);
        return variables;
    }
};

}  // namespace QZ::Game
