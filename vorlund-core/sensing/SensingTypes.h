/*
 * Declares the one call that registers the sensing types.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterSensingTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
