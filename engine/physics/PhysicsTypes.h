/*
 * Declares the one call that adds the physics types to a registry.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
