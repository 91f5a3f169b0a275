/*
 * Declares the one call that registers the types for drawing.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
