/*
 * Adds the particle system and its emitter kinds to the given type registry.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/particles/ParticleSystem.h"

namespace QZ::Vorlund::Engine {

void RegisterParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem, EmitterKind>();
}

}  // namespace QZ::Vorlund::Engine
