#include "vorlund-core/sensing/SensingTypes.h"

#include "vorlund-core/sensing/ColliderHandler.h"
#include "vorlund-core/sensing/CollisionDetector.h"
#include "vorlund-core/sensing/TrackingPointer.h"
#include "vorlund-core/sensing/TriggerDetector.h"
#include "vorlund-core/sensing/TriggerDetectorInverseNotifier.h"

namespace QZ::Vorlund::Core {

void RegisterSensingTypes(TypeRegistry& types) {
    types
        .Add<ColliderHandler, ColliderHandlerCVK, ListColliderHandlerCVK, ColliderHandlerVBOList>();
    types
        .Add<CollisionDetectable, BaseCollisionDetector, CollisionDetector, CollisionDetectorCVK>();
    types.Add<TrackingPointer>();
    types.Add<BaseTriggerDetector, TriggerDetector, TriggerDetectorInverse,
              ParticleTriggerDetector>();
    types.Add<TriggerDetectorInverseNotifier>();
}

}  // namespace QZ::Vorlund::Core
