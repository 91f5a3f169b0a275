/*
 * Declares the one call that adds the registry types to a type registry.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterRegistryTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
