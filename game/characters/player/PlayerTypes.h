/*
 * Declares the function that registers the hero's types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterPlayerTypes(TypeRegistry& types);

}  // namespace QZ::Game
