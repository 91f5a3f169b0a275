/*
 * Declares the call that adds the animation types to a registry.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterCoreAnimationTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
