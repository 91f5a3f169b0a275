/*
 * Declares the call that adds the blackboard types to a type registry.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterBlackboardTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
