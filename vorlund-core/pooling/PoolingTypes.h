/*
 * Declares the one call that adds the pooling types to a registry.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterPoolingTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
