/*
 * Declares the one call that registers the engine's subsystems.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
