/*
 * Declares the one call that registers the living types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterLivingTypes(TypeRegistry& types);

}  // namespace QZ::Game
