/*
 * Declares the one call that enters the game-mode types.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterGameModeTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
