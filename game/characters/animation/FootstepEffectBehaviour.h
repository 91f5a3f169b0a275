#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/Namespace.h"

namespace QZ::Game {

/// Plays a footstep for the animation events numbered 10 to 29. Any numbered event keeps the next
/// one silent for a moment, and the very first only starts that clock.
class FootstepEffectBehaviour : public Component, public IAnimationEventListener {
public:
    static void Describe(TypeBuilder<FootstepEffectBehaviour> type);

    void WhenAnimationEvent(int id) override;

private:
    std::vector<Ref<AudioClip>> _footstepClips;
    Ref<AudioSource> _footstepAudioSource;
    float _lastFootstepTime = -1;
    float _leastFootstepTime = 0.2f;
};

}  // namespace QZ::Game
