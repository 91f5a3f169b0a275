/*
 * Carries out the shot that launchers share: binding the variables, timing the wait and sending
 * off a pooled projectile. BindShots has to run first, since RestartWait and Launch read what it
 * binds. Launch calls back into the launcher through Load and OwnerFor.
 */
#include "game/combat/projectiles/ShotCycle.h"

#include "vorlund-core/foundation/extensions/KTransformExtension.h"

namespace QZ::Game {

void ShotCycle::Describe(TypeBuilder<ShotCycle> type) {
    type.Field("_launchPointCVK", &ShotCycle::_launchPointCVK)
        .Field("_poolModelCVK", &ShotCycle::_poolModelCVK)
        .Field("_launchedPrefabCVK", &ShotCycle::_launchedPrefabCVK)
        .Field("_ammoCVK", &ShotCycle::_ammoCVK)
        .Field("_perShotWaitDurationCVK", &ShotCycle::_perShotWaitDurationCVK)
        .Field("_ammoUsageRatePerShot", &ShotCycle::_ammoUsageRatePerShot);
}

void ShotCycle::BindShots(const Ref<IVariableBlackboard>& blackboard) {
    _launchPoint = _launchPointCVK->Get(blackboard);
    _poolModel = _poolModelCVK->Get(blackboard);
    _perShotWaitDuration = _perShotWaitDurationCVK->Get(blackboard);
    _ammo = _ammoCVK->Get(blackboard);
    _launchedPrefab = _launchedPrefabCVK->Get(blackboard);
}

void ShotCycle::RestartWait() {
    _timer.SetDuration(_perShotWaitDuration->Value());
    _timer.Reset();
}

bool ShotCycle::TickWait() {
    _timer.Tick();
    return _timer.IsFinished();
}

// The caller checks HasAmmo beforehand, as this takes off the cost without a check of its own.
// With 3 in store and a cost of 1.5, two shots leave 0.
bool ShotCycle::Launch() {
    const Ref<GameObject> copy = _poolModel->Value()->Retrieve(_launchedPrefab->Value());
    if (!copy) return false;
    KTransformExtension::Teleport(copy->GetTransform(), _launchPoint->Value());
    copy->GetTransform()->SetParent(nullptr);

    const Ref<IActor> projectile = copy->GetComponent<IActor>();
    // Must come before Begin, since a projectile may look for its launcher as soon as it begins.
    Load(projectile);
    // The movement transform may be another than the object's own, so it is placed separately.
    KTransformExtension::Teleport(projectile->MovementTransform(), _launchPoint->Value());
    copy->SetActive(true);
    if (const Ref<IActor> owner = OwnerFor(projectile)) projectile->SetOwnerActor(owner);
    projectile->Begin();
    _ammo->SetValue(_ammo->Value() - _ammoUsageRatePerShot);
    return true;
}

}  // namespace QZ::Game
