/*
 * Plays clips through the speaker that AudioOutput holds, looked up at each use because there may
 * be none. Two records are kept apart: _playsUntil says by the clock whether the clip is playing,
 * and _voice names the sound at the speaker, with 0 for none. Each late frame brings that voice's
 * volume up to date.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/camera/Camera.h"

namespace QZ::Vorlund::Engine {

namespace {

ISpeaker* CurrentSpeaker() {
    return Service<AudioOutput>().speaker.Get();
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource> type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::_clip)
        .Field("loop", &AudioSource::_loop)
        .Field("playWhenEnabled", &AudioSource::_playWhenEnabled)
        .Field("volume", &AudioSource::_volume)
        .Field("range", &AudioSource::_range)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::Play() {
    // Comes before the checks, so that a call without a clip still ends what was playing.
    Stop();
    if (!_clip || !IsActiveAndEnabled()) return;
    _playsUntil =
        _loop ? std::numeric_limits<float>::infinity() : Time::UnscaledNow() + _clip->Length();
    if (ISpeaker* speaker = CurrentSpeaker()) _voice = speaker->Play(_clip, Loudness(), _loop);
}

void AudioSource::Stop() {
    if (ISpeaker* speaker = CurrentSpeaker(); speaker && _voice) speaker->Stop(_voice);
    _voice = 0;
    _playsUntil = 0;
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    ISpeaker* speaker = CurrentSpeaker();
    // The voice is not kept, so later calls to Stop or changes of distance do not reach a
    // one-shot.
    if (speaker && clip && IsActiveAndEnabled())
        speaker->Play(clip, Loudness() * volumeScale, false);
}

void AudioSource::WhenEnabled() {
    if (_playWhenEnabled) Play();
}

void AudioSource::EachLateFrame() {
    // The voice keeps its number after the clip has run out, so the clock is asked as well.
    if (!_voice || !IsPlaying()) return;
    if (ISpeaker* speaker = CurrentSpeaker()) speaker->SetVolume(_voice, Loudness());
}

float AudioSource::Loudness() const {
    const Ref<Camera> ear = _range > 0 ? Camera::Main() : nullptr;
    if (!ear) return _volume;
    const float distance = Distance(ear->GetTransform()->Position(), GetTransform()->Position());
    // The ends are swapped to make nearer louder: with a range of 20, a distance of 5 gives 0.75.
    return _volume * InverseLerp(_range, 0, distance);
}

}  // namespace QZ::Vorlund::Engine
