/*
 * Renders tones into 16-bit samples. Synthesise makes a buffer as long as the clip, Mix adds each
 * tone to it through an oscillator of its own, and the sum is then squeezed into range.
 * CheckContent reports values that this arithmetic cannot take, since a frequency serves as a
 * divisor and a delay as an index into the buffer.
 */
#include "engine/audio/AudioClip.h"

namespace QZ::Vorlund::Engine {

namespace {

constexpr float LongestClip = 30;

class Oscillator {
public:
    explicit Oscillator(Wave wave) : _wave(wave) {}

    float Next(float frequency) {
        // The phase counts in whole cycles: 441 Hz adds 0.01 a sample, so a cycle takes 100
        // samples.
        _phase += frequency / AudioClip::SampleRate;
        // Must come before Repeat, which hides that a cycle has ended. The old end becomes the new
        // start, so noise has no jumps; its first cycle is silent, running from 0 to 0.
        if (_phase >= 1) _noise = {_noise.y, _chance.Range(-1.0f, 1.0f)};
        _phase = Repeat(_phase, 1);
        if (_wave == Wave::Noise) return Lerp(_noise.x, _noise.y, _phase);
        if (_wave == Wave::Square) return _phase < 0.5f ? 1 : -1;
        if (_wave == Wave::Saw) return 2 * _phase - 1;
        if (_wave == Wave::Triangle) return 1 - 4 * std::abs(_phase - 0.5f);
        return std::sin(2 * Pi * _phase);
    }

private:
    Wave _wave;
    float _phase = 0;
    Vector2 _noise{0};
    /// Not the world's: a run is the same with and without sound.
    Random _chance{1};
};

void Mix(const Tone& tone, std::vector<float>& mix) {
    const auto first = static_cast<std::size_t>(tone.delay * AudioClip::SampleRate);
    // A ratio raised to the progress glides by equal musical intervals: from 440 to 880, half way
    // is about 622 and not 660.
    const float glide = tone.slideTo > 0 ? tone.slideTo / tone.frequency : 1;
    // A new oscillator starts at the same phase and seed each time, so the result depends on the
    // tone alone.
    Oscillator oscillator(tone.wave);
    for (std::size_t i = first; i < mix.size(); ++i) {
        const float seconds = static_cast<float>(i - first) / AudioClip::SampleRate;
        const float progress =
            static_cast<float>(i - first) / static_cast<float>(mix.size() - first);
        const float waver = 1 + tone.vibrato.y * std::sin(2 * Pi * tone.vibrato.x * seconds);
        // An attack of 0 never reaches the division, as no sample lies before 0 seconds.
        const float swell = seconds < tone.attack ? seconds / tone.attack : 1;
        mix[i] += oscillator.Next(tone.frequency * std::pow(glide, progress) * waver) *
                  tone.volume * swell * std::pow(1 - progress, tone.decay);
    }
}

}  // namespace

void Tone::Describe(TypeBuilder<Tone> type) {
    type.Field("wave", &Tone::wave).Field("volume", &Tone::volume).Field("vibrato", &Tone::vibrato);
    type.Field("frequency", &Tone::frequency).Field("slideTo", &Tone::slideTo);
    type.Field("delay", &Tone::delay).Field("attack", &Tone::attack).Field("decay", &Tone::decay);
}

void AudioClip::Describe(TypeBuilder<AudioClip> type) {
    type.Base<DataAsset>().Field("length", &AudioClip::_length).Field("tones", &AudioClip::_tones);
}

void AudioClip::CheckContent(ValueReader& reader) {
    if (_length <= 0 || _length > LongestClip) {
        reader.Mistake(fmt::format("a sound lasts up to {} seconds", LongestClip));
    }
    for (const Tone& tone : _tones) {
        if (tone.frequency <= 0) reader.Mistake("a tone's frequency must be above 0");
        if (tone.delay < 0 || tone.delay >= _length)
            reader.Mistake("a tone begins outside the sound");
    }
}

// The tanh maps a sum of 1 to about 0.76 of full scale and a sum of 2 to about 0.96, so even
// single loud tones are bent a little.
std::vector<std::int16_t> AudioClip::Synthesise() const {
    std::vector<float> mix(static_cast<std::size_t>(_length * SampleRate));
    for (const Tone& tone : _tones) Mix(tone, mix);
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    // Loud tones together saturate softly instead of wrapping round.
    for (const float value : mix)
        samples.push_back(static_cast<std::int16_t>(std::tanh(value) * INT16_MAX));
    return samples;
}

}  // namespace QZ::Vorlund::Engine
