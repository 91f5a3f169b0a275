/*
 * Plays clips through SDL_mixer on a fixed number of channels. OpenSpeaker starts the audio
 * subsystem and then the device, and the speaker that it returns closes them in reverse. Each
 * playing gets a new number, noted against its channel, so a number whose channel has been reused
 * finds nothing.
 */
#include "engine/audio/Speaker.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace QZ::Vorlund::Engine {

namespace {

constexpr int ChannelCount = 32;
constexpr int BufferSamples = 1024;

class DeviceSpeaker final : public ISpeaker {
public:
    ~DeviceSpeaker() override {
        // Closes the mixer while _sounds still holds the buffers that it reads; members are
        // destroyed only after this body.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const Ref<AudioClip>& clip, float volume, bool loop) override {
        const int channel = Mix_GroupAvailable(-1);
        // With all channels busy the sound is dropped, and the 0 returned matches no channel.
        if (channel < 0) return 0;
        _voices[channel] = ++_lastVoice;
        // A channel keeps its last volume, so the new one is set before playing starts. The number
        // must be noted first, for SetVolume finds the channel by it.
        SetVolume(_lastVoice, volume);
        Mix_PlayChannel(channel, &SoundOf(clip).chunk, loop ? -1 : 0);
        return _lastVoice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (const auto channel = ChannelOf(voice)) {
            Mix_Volume(*channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
        }
    }

    void Stop(Voice voice) override {
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

private:
    struct Sound {
        std::vector<std::int16_t> samples;
        Mix_Chunk chunk{};
    };

    Sound& SoundOf(const Ref<AudioClip>& clip) {
        if (const Shared<Sound>* known = _sounds.Find(clip)) return **known;
        Sound& sound = *_sounds.Add(clip, MakeShared<Sound>());
        sound.samples = clip->Synthesise();
        // The chunk points into the samples without copying them, so they must not be resized from
        // here on. Its length is in bytes: 13230 samples make 26460.
        sound.chunk.abuf = reinterpret_cast<Uint8*>(sound.samples.data());
        sound.chunk.alen = static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t));
        sound.chunk.volume = MIX_MAX_VOLUME;
        return sound;
    }

    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(_voices, voice);
        // Channels not yet used hold 0, so a search for 0 could find one.
        if (voice == 0 || found == _voices.end()) return {};
        return static_cast<int>(found - _voices.begin());
    }

    /// Shared, so that a sound stays where the mixer's thread reads it.
    OrderedMap<Ref<AudioClip>, Shared<Sound>> _sounds;
    std::array<Voice, ChannelCount> _voices{};
    Voice _lastVoice = 0;
};

}  // namespace

Shared<ISpeaker> OpenSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {};
    // The final 0 forbids changes to the format, so the device takes the mono 16-bit samples of
    // Synthesise as they are.
    if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) !=
        0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    Mix_AllocateChannels(ChannelCount);
    return MakeShared<DeviceSpeaker>();
}

}  // namespace QZ::Vorlund::Engine
