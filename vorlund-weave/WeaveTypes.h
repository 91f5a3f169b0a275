#pragma once

#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// Registers this layer's types, and those of the layers below it.
void RegisterWeaveTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Weave
