/*
 * Declares the one call that adds the weapon types to a registry.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterWeaponTypes(TypeRegistry& types);

}  // namespace QZ::Game
