/*
 * Turns elapsed time into a shaking rotation, with a sum of two sines for each axis.
 */
#include "engine/camera/CameraNoise.h"

namespace QZ::Vorlund::Engine {

void CameraNoise::Describe(TypeBuilder<CameraNoise> type) {
    type.Base<Component>()
        .Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain)
        .Field("pivotOffset", &CameraNoise::pivotOffset)
        .Field("angles", &CameraNoise::_angles)
        .Field("frequency", &CameraNoise::_frequency);
}

Quaternion CameraNoise::Advance(float seconds) {
    // Adds up the phase step by step, so a change of frequencyGain alters the pace without a jump.
    _phase += seconds * _frequency * frequencyGain * 2 * Pi;
    // Sines whose periods never line up pass for noise.
    const auto wave = [&](double rate) {
        // The shares add up to 1, which keeps each wave within -1 and 1.
        return float(std::sin(_phase * rate) * 0.65 + std::sin(_phase * rate * 2.31) * 0.35);
    };
    return Euler(Vector3(wave(1), wave(0.83), wave(1.19)) * _angles * amplitudeGain);
}

}  // namespace QZ::Vorlund::Engine
