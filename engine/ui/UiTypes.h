/*
 * Declares the call that adds the interface's types to a registry.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterUiTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
