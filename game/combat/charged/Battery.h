#pragma once

#include "game/combat/charged/ChargeMaterial.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"

namespace QZ::Game {

/// Keeps the battery's colliders off until it runs.
class BatteryInitializeMockState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<BatteryInitializeMockState> type);

private:
    void OnEnter() override;

    Ref<ListColliderCVK> _collidersCVK;
};

/// Spins and shows its charge, and stops the actor when that is down to its minimum. Each collider
/// needs a `ColliderHandler` beside it.
class BatteryRunningMockState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<BatteryRunningMockState> type);

    float GetChargePercentage() const;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnShockChargeCurrentChanged();
    void Animate();

    Ref<ListColliderCVK> _collidersCVK;
    Ref<ChargeMaterialHandler> _materialHandler;
    Ref<Transform> _rotatedTransform;
    float _rotationSpeed = 0;
    Ref<floatCVK> _chargeCurrentCVK, _chargeMaxCVK, _chargeMinCVK;
    Var<SharedList<Ref<Collider>>> _colliders;
    Var<float> _chargeCurrent, _chargeMax, _chargeMin;
};

/// Spawns the battery's explosion, unless it is only going with its scene.
class BatteryExplodingStoppingState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<BatteryExplodingStoppingState> type);

private:
    void OnEnter() override;

    Ref<GameObjectCVK> _explosionActorPrefabCVK;
    Ref<IVariableBlackboardCVK> _userBlackboardCVK;
    Ref<IGameObjectPoolKeeperCVK> _poolCVK;
};

// clang-format off
class BatteryActorBlackboard : public RowBlackboard<
    Preset<GameObjectCVK, "ExplosionActorPrefabCVK">,
    Preset<floatCVK, "ShockChargeCVK">,
    Preset<stringCVK, "FactionCVK">,
    Imported<IScriptableObjectPoolCVK, "ScriptableObjectPoolCVK">,
    Imported<IGameObjectPoolKeeperCVK, "GOPoolKeeperCVK">,
    Preset<floatCVK, "ShockChargeMinCVK">,
    Preset<floatCVK, "ShockChargeMaxCVK">,
    Preset<RigidbodyCVK, "MainRigidbodyCVK">> {};
// clang-format on

}  // namespace QZ::Game
