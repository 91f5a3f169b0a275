#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// The kernel's own classes, and the plain value types.
void RegisterSceneTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
