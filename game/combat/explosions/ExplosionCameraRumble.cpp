/*
 * Shakes a virtual camera, and can play a haptic impact, when an explosion happens near the
 * player. The explosion event sets the current frequency from the distance, and each frame lets it
 * decay and writes it to the camera's noise.
 */
#include "game/combat/explosions/ExplosionCameraRumble.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/VistrelVirtualCamera.h"
#include "engine/device/Haptics.h"

namespace QZ::Game {

namespace {

// With a maximum of 10, a frequency below 5 is light, 5 to 10 inclusive is medium and anything
// above 10 is heavy.
HapticImpact ImpactOf(float frequency, float maximum) {
    if (frequency < maximum * 0.5f) return HapticImpact::Light;
    return frequency > maximum ? HapticImpact::Heavy : HapticImpact::Medium;
}

}  // namespace

void ExplosionCameraRumble::Describe(TypeBuilder<ExplosionCameraRumble> type) {
    using Self = ExplosionCameraRumble;
    type.Base<Component>()
        .Field("_playerPosition", &Self::_playerPosition)
        .Field("_explosionEvent", &Self::_explosionEvent)
        .Field("_virtualCamera", &Self::_virtualCamera)
        .Field("_maxDistance", &Self::_maxDistance)
        .Field("_perUnitFrequency", &Self::_perUnitFrequency)
        .Field("_totalMaxFrequency", &Self::_totalMaxFrequency)
        .Field("_distanceCurve", &Self::_distanceCurve)
        .Field("_alsoHaptic", &Self::_alsoHaptic)
        .Field("_hapticCooldown", &Self::_hapticCooldown);
}

void ExplosionCameraRumble::WhenStarted() {
    _explosionEvent->Subscribe(_subscriptions, {this, &ExplosionCameraRumble::OnExplosion});
    _noise = _virtualCamera->Noise();
    // The cooldown counts as already waited out, so the first explosion does not have to wait for
    // it.
    _hapticElapsed = _hapticCooldown;
}

void ExplosionCameraRumble::OnExplosion(const ExplosionArgs& arg) {
    const float distance = Distance(arg.Origin, _playerPosition->Position());
    if (distance > _maxDistance) return;
    // The range is reversed so that closer means stronger: with a maximum distance of 20, a
    // distance of 5 gives the curve 0.75, and a distance of 20 gives it 0.
    const float frequency =
        _perUnitFrequency * _distanceCurve.Evaluate(InverseLerp(_maxDistance, 0, distance));
    if (CanHaptic()) {
        _hapticElapsed = 0;
        // Takes the frequency before it is capped; a capped one could never exceed the maximum and
        // so never be heavy.
        Service<Haptics>().Play(ImpactOf(frequency, _totalMaxFrequency));
    }
    // The newest explosion replaces the current shake and does not add to it, so a weaker one can
    // lower it.
    _currentFrequency = std::min(frequency, _totalMaxFrequency);
}

void ExplosionCameraRumble::EachFrame() {
    const float seconds = Time::DeltaTime();
    if (_hapticElapsed < _hapticCooldown) _hapticElapsed += seconds;
    // Takes off a share of what is left, in proportion to the frame time: at 0.1 seconds, 10
    // becomes 9 and then 8.1.
    _currentFrequency = Lerp(_currentFrequency, 0.0f, seconds);
    _noise->frequencyGain = _currentFrequency * 0.25f;
    _noise->amplitudeGain = _currentFrequency * 0.5f;
    if (_currentFrequency == 0)
        _noise->pivotOffset = Lerp(_noise->pivotOffset, Vector3(0), seconds);
}

}  // namespace QZ::Game
