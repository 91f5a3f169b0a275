#pragma once

#include "game/combat/laser/LaserLauncherComponent.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// The firing mode that has a beam follow the firing flag. Only the flag's changes count: neither
/// does the entry begin a beam, nor the exit stop one.
class LaserShootWhenCanShoot : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<LaserShootWhenCanShoot> type);

private:
    void OnEnter() override;
    void OnCanShootChanged();

    Ref<boolCVK> _canShootCVK;
    Ref<LaserLauncherComponent> _laserLauncher;
    Var<bool> _canShoot;
};

class LaserShooterActorPartCVK : public CustomVariableKey<Ref<LaserShootWhenCanShoot>> {};

}  // namespace QZ::Game
