/*
 * Declares the call that adds the store's types to a registry.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

void RegisterStoreTypes(TypeRegistry& types);

}  // namespace QZ::Game
