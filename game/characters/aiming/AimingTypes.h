/*
 * Declares the call that adds the aiming types to a registry.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterAimingTypes(TypeRegistry& types);

}  // namespace QZ::Game
