/*
 * Declares the one call that registers the explosion types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterExplosionTypes(TypeRegistry& types);

}  // namespace QZ::Game
