/*
 * Declares the one call that adds the character machine types to a registry.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterCharacterMachineTypes(TypeRegistry& types);

}  // namespace QZ::Game
