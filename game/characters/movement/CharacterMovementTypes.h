/*
 * Declares the one call that adds the character movement types to a registry.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterCharacterMovementTypes(TypeRegistry& types);

}  // namespace QZ::Game
