/*
 * Declares the function that registers the input types with a registry.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterInputTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
