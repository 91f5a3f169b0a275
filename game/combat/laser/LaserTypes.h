/*
 * Declares the one call that adds the laser's types to a registry.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterLaserTypes(TypeRegistry& types);

}  // namespace QZ::Game
