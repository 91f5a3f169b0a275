#include "vorlund-core/CoreTypes.h"

#include "engine/EngineTypes.h"

namespace QZ::Vorlund::Core {

void RegisterCoreTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
}

}  // namespace QZ::Vorlund::Core
