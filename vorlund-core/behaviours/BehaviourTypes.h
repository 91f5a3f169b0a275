/*
 * Declares the call that adds the behaviour types to a registry.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterBehaviourTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
