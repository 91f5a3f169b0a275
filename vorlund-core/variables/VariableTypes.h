/*
 * Declares the single entry point that registers the variable types.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterVariableTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
