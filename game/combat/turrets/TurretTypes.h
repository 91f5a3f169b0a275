/*
 * Declares the one call that registers the turret types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterTurretTypes(TypeRegistry& types);

}  // namespace QZ::Game
