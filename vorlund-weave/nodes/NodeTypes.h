#pragma once

#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// Every node and task of this layer, and the assets that only they use.
void RegisterNodeTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Weave
