/*
 * Plays and stops sounds through a source, testing the references before using them.
 */
#include "vorlund-core/foundation/AudioExtension.h"

namespace QZ::Vorlund::Core {

void AudioExtension::SafePlayOneShot(const Ref<AudioSource>& source, const Ref<AudioClip>& clip,
                                     float volumeScale) {
    if (source && clip) source->PlayOneShot(clip, volumeScale);
}

void AudioExtension::SafeAssignedPlay(const Ref<AudioSource>& source, const Ref<AudioClip>& clip,
                                      std::optional<float> volume, std::optional<bool> looped) {
    if (!source || !clip) return;
    // The optional is tested, not its value: a volume of 0 or a loop of false is still applied.
    if (volume) source->SetVolume(*volume);
    if (looped) source->SetLoop(*looped);
    // The clip must be set before Play, which starts the source's current clip.
    source->SetClip(clip);
    source->Play();
}

void AudioExtension::SafeAssignedStop(const Ref<AudioSource>& source) {
    if (source) source->Stop();
}

}  // namespace QZ::Vorlund::Core
