/*
 * Registers the fade settings and the operator, which holds a reference to such settings, in one
 * registry.
 */
#include "vorlund-core/visibility/VisibilityTypes.h"

#include "vorlund-core/visibility/VisibilityOperator.h"
#include "vorlund-core/visibility/VisibilityOperatorSettings.h"

namespace QZ::Vorlund::Core {

void RegisterVisibilityTypes(TypeRegistry& types) {
    types.Add<VisibilityOperatorSettings>();
    types.Add<VisibilityOperator>();
}

}  // namespace QZ::Vorlund::Core
