#include "game/combat/projectiles/AutoShootProjectileState.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "vorlund-core/foundation/AudioExtension.h"
#include "vorlund-core/foundation/collections/KListPositions.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

void AutoShootProjectileState::Describe(TypeBuilder<AutoShootProjectileState> type) {
    using Self = AutoShootProjectileState;
    type.Base<MonoStateComponent>()
        .Base<ShotCycle>()
        .Field("_audioSource", &Self::_audioSource)
        .Field("_launchClips", &Self::_launchClips)
        .Field("_launcherActorCVK", &Self::_launcherActorCVK)
        .Field("_canTrackCVK", &Self::_canTrackCVK)
        .Field("_canShootCVK", &Self::_canShootCVK)
        .Field("_useAsTrigger", &Self::_useAsTrigger);
}

void AutoShootProjectileState::OnEnter() {
    _canShoot = BindOptional(_canShootCVK);
    BindShots(GetVariableBlackboard());
    // One might expect the owner's aim tracking to be switched off in every case, but a turret's
    // launcher has no owner who aims: there is nothing to switch off, and it shoots all the same.
    if (const Ref<IActor> owner = GetActor()->OwnerActor())
        _canTrackCVK->Get(owner->GetVariableBlackboard())->SetValue(false);
    RestartWait();
    Listen(StaticUpdater::Instance(), StaticUpdater::onUpdate(), &AutoShootProjectileState::Tick);
}

void AutoShootProjectileState::Tick() {
    // A frame that is under way still reaches a state that has just exited.
    const bool mayShoot = IsRunning() && (!_canShoot || _canShoot->Value());
    if (mayShoot && TickWait()) Shoot();
}

// Every attempt, made or failed, starts the wait over; only a shot reads its length anew.
void AutoShootProjectileState::Shoot() {
    if (_canShoot && _useAsTrigger) _canShoot->SetValue(false);
    if (!HasAmmo()) {
        Log::Info("Insufficient Ammo", this);
    } else if (Launch()) {
        if (!_launchClips.empty())
            AudioExtension::SafePlayOneShot(_audioSource, KListExtension::GetRandom(_launchClips),
                                            1);
        return RestartWait();
    }
    ResetWait();
}

void AutoShootProjectileState::Load(const Ref<IActor>& projectile) {
    projectile->InitializeIfNot();
    _launcherActorCVK->Get(projectile->GetVariableBlackboard())->SetValue(GetActor().As<Actor>());
}

}  // namespace QZ::Game
