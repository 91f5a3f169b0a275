#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterTrackTypes(TypeRegistry& types);

}  // namespace QZ::Game
