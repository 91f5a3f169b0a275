/*
 * Declares the single call that registers the graph types.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterGraphTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
