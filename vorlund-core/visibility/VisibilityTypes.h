/*
 * Declares the single entry point that registers the visibility types.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterVisibilityTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
