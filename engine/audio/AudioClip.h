#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One voice of a synthesised sound.
struct Tone {
    static void Describe(TypeBuilder<Tone> type);

    Wave wave = Wave::Sine;
    /// In hertz. That of noise is how often it changes: low rumbles, high hisses.
    float frequency = 440;
    /// The frequency that it has glided to at the end; 0 for none.
    float slideTo = 0;
    float volume = 0.5f;
    /// Seconds of silence before it, and seconds that it takes to swell.
    float delay = 0;
    float attack = 0.005f;
    /// How steeply it dies away towards the end: 1 evenly, 0 not at all.
    float decay = 2;
    /// How often a second the pitch wavers, and by what fraction.
    Vector2 vibrato{0};
};

/// A short sound, made of tones.
class AudioClip : public DataAsset {
public:
    static constexpr int SampleRate = 44100;

    static void Describe(TypeBuilder<AudioClip> type);

    float Length() const { return _length; }
    /// Mono, and the same every time.
    std::vector<std::int16_t> Synthesise() const;

protected:
    void CheckContent(ValueReader& reader) override;

private:
    float _length = 0.3f;
    std::vector<Tone> _tones;
};

}  // namespace QZ::Vorlund::Engine
