/*
 * Declares the one function that registers the character animation types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterCharacterAnimationTypes(TypeRegistry& types);

}  // namespace QZ::Game
