/*
 * Adds the camera height handler and the path calculator to the registry it is given, in one call.
 */
#include "vorlund-core/movement/MovementTypes.h"

#include "vorlund-core/movement/CameraHeightBoundHandler.h"
#include "vorlund-core/movement/PathfindingCalculator.h"

namespace QZ::Vorlund::Core {

void RegisterMovementTypes(TypeRegistry& types) {
    types.Add<CameraHeightBoundHandler, PathfindingCalculator>();
}

}  // namespace QZ::Vorlund::Core
