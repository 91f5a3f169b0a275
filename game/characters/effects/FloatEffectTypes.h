/*
 * Declares the one function that registers the float effect types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterFloatEffectTypes(TypeRegistry& types);

}  // namespace QZ::Game
