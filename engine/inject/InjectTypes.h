/*
 * Declares the one call that makes the injection types known to a type registry.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterInjectTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
