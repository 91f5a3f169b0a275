#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Registers this layer's types, and those of the layers below it.
void RegisterCoreTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
