#pragma once

#include "engine/audio/AudioClip.h"

namespace QZ::Vorlund::Engine {

/// Where sounds go.
class ISpeaker {
public:
    /// Names one playing of a clip. Once that has ended, calls that name it do nothing.
    using Voice = std::uint64_t;

    virtual ~ISpeaker() = default;
    virtual Voice Play(const Ref<AudioClip>& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

/// The service that holds the world's speaker. Until the host gives it one, all is silent.
struct AudioOutput {
    Shared<ISpeaker> speaker;
};

/// The machine's sound device; nothing when it has none. Only one can be open at a time.
Shared<ISpeaker> OpenSpeaker();

}  // namespace QZ::Vorlund::Engine
