/*
 * Declares the one call that adds the movement types to a registry.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterMovementTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
