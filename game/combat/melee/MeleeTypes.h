/*
 * Declares the single entry point that registers the melee types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterMeleeTypes(TypeRegistry& types);

}  // namespace QZ::Game
