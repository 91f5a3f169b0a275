/*
 * Declares the one call that registers the knockback types.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterKnockbackTypes(TypeRegistry& types);

}  // namespace QZ::Game
