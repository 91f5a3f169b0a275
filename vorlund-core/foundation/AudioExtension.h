#pragma once

#include "engine/audio/AudioSource.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Each does nothing when the source or the clip is missing.
namespace AudioExtension {

void SafePlayOneShot(const Ref<AudioSource>& source, const Ref<AudioClip>& clip, float volumeScale);
/// Makes the clip the source's own and plays it. What is not given stays as it is.
void SafeAssignedPlay(const Ref<AudioSource>& source, const Ref<AudioClip>& clip,
                      std::optional<float> volume = {}, std::optional<bool> looped = {});
void SafeAssignedStop(const Ref<AudioSource>& source);

}  // namespace AudioExtension

}  // namespace QZ::Vorlund::Core
