#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/BaseVariableBlackboard.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"

namespace QZ::Game {

/// Keeps one pooled beam at a time at the launch point, working on the gun's own charge variables.
class LaserLauncherComponent : public Component {
public:
    static void Describe(TypeBuilder<LaserLauncherComponent> type);

    void InitializeIfNot();
    void BeginIfNot();
    /// The beam returns to its pool by itself.
    void StopIfNot();

private:
    Ref<BaseVariableBlackboard> _variableBlackboard;
    Ref<IGameObjectPoolKeeper> _modelPool;
    Ref<GameObjectCVK> _launchedPrefabCVK;
    Ref<floatCVK> _usedValueCVK, _usageRateCVK, _minimumUsedChargeCVK, _maximumUsedChargeCVK;
    /// These two name entries of the beam's blackboard.
    Ref<IVariableBlackboardCVK> _launcherBlackboardCVK;
    Ref<ActorCVK> _sourceActorCVK;
    Ref<Transform> _launchPoint;

    Var<Ref<GameObject>> _launchedPrefab;
    Var<float> _usedValue, _usageRate, _minimumUsedCharge, _maximumUsedCharge;
    Ref<Actor> _currentInstance;
    bool _isInitialized = false;
    bool _isRunning = false;
};

}  // namespace QZ::Game
