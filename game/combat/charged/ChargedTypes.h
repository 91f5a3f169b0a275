/*
 * Declares the one call that registers the charged types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterChargedTypes(TypeRegistry& types);

}  // namespace QZ::Game
