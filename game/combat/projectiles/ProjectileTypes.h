/*
 * Declares the call that adds the projectile types to a registry.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterProjectileTypes(TypeRegistry& types);

}  // namespace QZ::Game
