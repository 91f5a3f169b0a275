/*
 * Adds the camera classes to the type registry that the caller passes, in one call.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VistrelVirtualCamera.h"

namespace QZ::Vorlund::Engine {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<Camera, CameraNoise, VistrelVirtualCamera>();
}

}  // namespace QZ::Vorlund::Engine
