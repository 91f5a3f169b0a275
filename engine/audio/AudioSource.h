#pragma once

#include "engine/audio/Speaker.h"

namespace QZ::Vorlund::Engine {

/// Plays its own clip, and any number of one-shots beside it. Switched off, it starts nothing and
/// its own clip stops; one-shots ring out.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource> type);

    const Ref<AudioClip>& Clip() const { return _clip; }
    void SetClip(const Ref<AudioClip>& clip) { _clip = clip; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }

    /// Starts its clip from the beginning.
    void Play();
    void Stop();
    /// Kept by the clock, so that it is the same without a sound device.
    bool IsPlaying() const { return Time::UnscaledNow() < _playsUntil; }
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }

private:
    void EachLateFrame() override;
    float Loudness() const;

    Ref<AudioClip> _clip;
    bool _loop = false;
    bool _playWhenEnabled = false;
    float _volume = 1;
    /// How far from the main camera it fades to nothing; 0 is heard everywhere.
    float _range = 0;

    ISpeaker::Voice _voice = 0;
    float _playsUntil = 0;
};

}  // namespace QZ::Vorlund::Engine
