#pragma once

#include "game/combat/projectiles/ShotCycle.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Engine {
class AudioClip;
class AudioSource;
}  // namespace QZ::Vorlund::Engine

namespace QZ::Game {

/// A firing mode that shoots projectiles. The wait for the next shot pauses while the firing flag
/// is false; without such a flag it shoots all the time. It switches the aim tracking of the
/// actor's owner off, and leaves it so.
class AutoShootProjectileState : public MonoStateComponent, public ShotCycle {
public:
    static void Describe(TypeBuilder<AutoShootProjectileState> type);

    bool CanShootCVKFilled() const { return static_cast<bool>(_canShootCVK); }
    void Shoot();

private:
    void OnEnter() override;
    void Tick();
    void Load(const Ref<IActor>& projectile) override;
    Ref<IActor> OwnerFor(const Ref<IActor>& /*projectile*/) override { return GetActor(); }

    Ref<AudioSource> _audioSource;
    std::vector<Ref<AudioClip>> _launchClips;
    Ref<ActorCVK> _launcherActorCVK;
    Ref<boolCVK> _canTrackCVK, _canShootCVK;
    /// Each attempt clears the firing flag.
    bool _useAsTrigger = false;
    Var<bool> _canShoot;
};

}  // namespace QZ::Game
