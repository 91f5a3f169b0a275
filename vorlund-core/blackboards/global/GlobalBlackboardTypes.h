/*
 * Declares the one call that registers the global blackboard types.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterGlobalBlackboardTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
