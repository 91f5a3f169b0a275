#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterPropTypes(TypeRegistry& types);

}  // namespace QZ::Game
