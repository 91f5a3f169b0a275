#include "game/characters/animation/FootstepEffectBehaviour.h"

namespace QZ::Game {

namespace {

constexpr int FirstFootstepId = 10;
constexpr int LastFootstepId = 29;

}  // namespace

void FootstepEffectBehaviour::Describe(TypeBuilder<FootstepEffectBehaviour> type) {
    type.Base<Component>()
        .Field("_footstepClips", &FootstepEffectBehaviour::_footstepClips)
        .Field("_footstepAudioSource", &FootstepEffectBehaviour::_footstepAudioSource)
        .Field("_leastFootstepTime", &FootstepEffectBehaviour::_leastFootstepTime);
}

void FootstepEffectBehaviour::WhenAnimationEvent(int id) {
    if (_lastFootstepTime < 0) _lastFootstepTime = Time::Now();
    if (Time::Now() - _lastFootstepTime < _leastFootstepTime) return;
    _lastFootstepTime = Time::Now();
    // One might expect a footstep to pick one of the clips at once, but a character given none
    // has nothing to pick from: its steps are silent rather than a failure each time.
    if (id < FirstFootstepId || id > LastFootstepId || _footstepClips.empty()) return;
    const int choice = WorldRandom().Range(0, static_cast<int>(_footstepClips.size()));
    _footstepAudioSource->PlayOneShot(_footstepClips[choice]);
}

}  // namespace QZ::Game
