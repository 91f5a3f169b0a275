/*
 * Declares the one call that registers the game's node types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterGameNodeTypes(TypeRegistry& types);

}  // namespace QZ::Game
