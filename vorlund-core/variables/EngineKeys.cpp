/*
 * Registers the key classes of `EngineKeys.h`.
 */
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Vorlund::Core {

void RegisterEngineKeys(TypeRegistry& types) {
    types.Add<RaycastHitCVK, RigidbodyCVK, ListRigidbodyCVK, ColliderCVK, BoxColliderCVK,
              ListColliderCVK, HashSetColliderCVK>();
    types.Add<SpriteCVK, RendererCVK, ListRendererCVK, LineRendererCVK, ParticleSystemCVK,
              VistrelVirtualCameraCVK>();
    types.Add<CanvasGroupCVK, ImageCVK>();
    // No key class in `EngineKeys.h` holds these types, so they are registered here as plain value
    // types.
    RegisterValueTypes<RaycastHit2D, ContactPoint, ContactPoint2D>(types);
}

}  // namespace QZ::Vorlund::Core
