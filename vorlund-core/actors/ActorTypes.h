/*
 * Declares the entry point through which the core layer registers its actor types.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterActorTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
