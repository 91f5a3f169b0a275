#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

void RegisterDevelopmentTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
