/*
 * Declares the one call that registers the spawner types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterSpawnerTypes(TypeRegistry& types);

}  // namespace QZ::Game
