#include "vorlund-weave/WeaveTypes.h"

#include "vorlund-core/CoreTypes.h"

namespace QZ::Vorlund::Weave {

void RegisterWeaveTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
}

}  // namespace QZ::Vorlund::Weave
