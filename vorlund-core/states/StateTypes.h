/*
 * Declares the one call that adds the state types to the caller's registry.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterStateTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
