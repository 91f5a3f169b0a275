#pragma once

#include "game/combat/explosions/ExplosionSignal.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Engine {
class AudioClip;
}

namespace QZ::Game {

/// On entry, plays one of its sounds and announces the explosion.
class ZSExplosionExtraEffectState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ZSExplosionExtraEffectState> type);

private:
    void OnEnter() override;

    std::vector<Ref<AudioClip>> _explosionClips;
    Ref<AudioSourceCVK> _audioSourceCVK;
    /// May be left out.
    Ref<ExplosionEventSignalContainer> _explosionEvent;
};

/// Starts a car's engine, and keeps it running until the exit.
class ZSCarMovementSoundFXState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ZSCarMovementSoundFXState> type);

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<AudioClip> _carStartClip, _carLoopClip;
    Ref<AudioSourceCVK> _audioSourceCVK;
    Var<Ref<AudioSource>> _audioSource;
};

}  // namespace QZ::Game
