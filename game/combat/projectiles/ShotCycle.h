#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/IActor.h"
#include "vorlund-core/foundation/time/Timer.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

/// What all launchers are made of: a wait between shots, ammunition, and the launch of a pooled
/// projectile actor, which is then left to itself. A launcher names this among its bases.
class ShotCycle {
public:
    static void Describe(TypeBuilder<ShotCycle> type);

protected:
    virtual ~ShotCycle() = default;

    void BindShots(const Ref<IVariableBlackboard>& blackboard);
    /// Starts a wait, as long as its variable says now.
    void RestartWait();
    /// True once the wait has passed. The attempt that follows starts the next one.
    bool TickWait();
    /// Starts the present wait over, as long as it was.
    void ResetWait() { _timer.Reset(); }

    bool HasAmmo() const { return _ammo->Value() >= _ammoUsageRatePerShot; }
    /// False, and no ammunition is spent, when the pool yields no copy.
    bool Launch();

private:
    /// Tells a projectile, before it is placed, whatever it has to know of its launcher.
    virtual void Load(const Ref<IActor>& projectile) = 0;
    /// Whom the projectile is given as its owner once it is placed and switched on; nobody leaves
    /// its owner as it is.
    virtual Ref<IActor> OwnerFor(const Ref<IActor>& /*projectile*/) { return nullptr; }

    Ref<TransformCVK> _launchPointCVK;
    Ref<IGameObjectPoolKeeperCVK> _poolModelCVK;
    Ref<GameObjectCVK> _launchedPrefabCVK;
    Ref<floatCVK> _ammoCVK, _perShotWaitDurationCVK;
    float _ammoUsageRatePerShot = 0;

    Var<Ref<Transform>> _launchPoint;
    Var<Ref<IGameObjectPoolKeeper>> _poolModel;
    Var<Ref<GameObject>> _launchedPrefab;
    Var<float> _ammo, _perShotWaitDuration;
    Timer _timer;
};

}  // namespace QZ::Game
