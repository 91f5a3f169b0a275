/*
 * Declares the one call that registers the value types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterValueTypes(TypeRegistry& types);

}  // namespace QZ::Game
