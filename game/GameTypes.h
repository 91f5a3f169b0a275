#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

/// Registers this layer's types, and those of the layers below it.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace QZ::Game
