/*
 * Binds the firing flag on entry and passes its changes on to the launcher, which begins a beam on
 * true and stops it on false.
 */
#include "game/combat/laser/LaserShootWhenCanShoot.h"

namespace QZ::Game {

void LaserShootWhenCanShoot::Describe(TypeBuilder<LaserShootWhenCanShoot> type) {
    type.Base<MonoStateComponent>()
        .Field("_canShootCVK", &LaserShootWhenCanShoot::_canShootCVK)
        .Field("_laserLauncher", &LaserShootWhenCanShoot::_laserLauncher);
}

void LaserShootWhenCanShoot::OnEnter() {
    _canShoot = Bind(_canShootCVK);
    // Must come before the subscription, because a change can begin a beam at once, and that needs
    // the launcher's variables.
    _laserLauncher->InitializeIfNot();
    OnChange(_canShoot, &LaserShootWhenCanShoot::OnCanShootChanged);
}

void LaserShootWhenCanShoot::OnCanShootChanged() {
    _canShoot->Value() ? _laserLauncher->BeginIfNot() : _laserLauncher->StopIfNot();
}

}  // namespace QZ::Game
