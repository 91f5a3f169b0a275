/*
 * Declares the call that registers the animation types.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
