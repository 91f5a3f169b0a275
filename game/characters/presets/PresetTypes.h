/*
 * Declares the function that registers the preset blackboards and overriders.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterPresetTypes(TypeRegistry& types);

}  // namespace QZ::Game
