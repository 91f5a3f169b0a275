/*
 * Declares the one call that adds the interface types to a registry.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterInterfaceTypes(TypeRegistry& types);

}  // namespace QZ::Game
