#include "vorlund-core/movement/MovementTypes.h"

#include "vorlund-core/movement/CameraHeightBoundHandler.h"

namespace QZ::Vorlund::Core {

void RegisterMovementTypes(TypeRegistry& types) {
    types.Add<CameraHeightBoundHandler>();
}

}  // namespace QZ::Vorlund::Core
