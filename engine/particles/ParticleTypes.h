/*
 * Declares the function that adds the particle types to a registry.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterParticleTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
