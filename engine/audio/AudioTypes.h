/*
 * Declares the call that adds the audio types to a registry.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
