/*
 * Plays the sounds of an explosion and of a car through audio sources found in the blackboard. The
 * explosion gets one random clip and, if an event is set, a signal; the car gets a start clip and
 * a loop that lasts until the exit.
 */
#include "game/combat/explosions/SoundStates.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "vorlund-core/foundation/collections/KListPositions.h"

namespace QZ::Game {

void ZSExplosionExtraEffectState::Describe(TypeBuilder<ZSExplosionExtraEffectState> type) {
    type.Base<MonoStateComponent>()
        .Field("_explosionClips", &ZSExplosionExtraEffectState::_explosionClips)
        .Field("_audioSourceCVK", &ZSExplosionExtraEffectState::_audioSourceCVK)
        .Field("_explosionEvent", &ZSExplosionExtraEffectState::_explosionEvent);
}

void ZSExplosionExtraEffectState::OnEnter() {
    Bind(_audioSourceCVK)->Value()->PlayOneShot(KListExtension::GetRandom(_explosionClips));
    // The magnitude is fixed at 1, so explosions announced here differ for a listener by their
    // position alone.
    if (_explosionEvent) _explosionEvent->Raise({GetTransform()->Position(), 1});
}

void ZSCarMovementSoundFXState::Describe(TypeBuilder<ZSCarMovementSoundFXState> type) {
    type.Base<MonoStateComponent>()
        .Field("_carStartClip", &ZSCarMovementSoundFXState::_carStartClip)
        .Field("_carLoopClip", &ZSCarMovementSoundFXState::_carLoopClip)
        .Field("_audioSourceCVK", &ZSCarMovementSoundFXState::_audioSourceCVK);
}

void ZSCarMovementSoundFXState::OnEnter() {
    _audioSource = Bind(_audioSourceCVK);
    AudioSource& source = *_audioSource->Value();
    // The start clip is a one-shot, so the loop can be set up and started at once without waiting
    // for its end.
    source.PlayOneShot(_carStartClip);
    source.SetClip(_carLoopClip);
    source.SetLoop(true);
    source.Play();
}

void ZSCarMovementSoundFXState::OnExit() {
    AudioSource& source = *_audioSource->Value();
    source.SetLoop(false);
    source.Stop();
}

}  // namespace QZ::Game
