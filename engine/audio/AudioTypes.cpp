/*
 * Makes the clip asset, the source component and the wave enum known by type.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace QZ::Vorlund::Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioSource, Wave>();
}

}  // namespace QZ::Vorlund::Engine
