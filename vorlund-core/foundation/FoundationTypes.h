/*
 * Declares the one call that registers the foundation's types.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterFoundationTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
