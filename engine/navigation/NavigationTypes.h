/*
 * Declares the one call that registers the navigation types.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
