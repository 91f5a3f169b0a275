/*
 * Enters the sensing components, filters, states, variable keys and overriders into the registry
 * that the caller passes in. It keeps no state of its own, so the registry holds the whole result.
 * A new sensing type needs its own entry in this list to be registered by this call.
 */
#include "vorlund-core/sensing/SensingTypes.h"

#include "vorlund-core/sensing/ActorDetector.h"
#include "vorlund-core/sensing/ActorDetectorFilter.h"
#include "vorlund-core/sensing/ActorDetectorState.h"
#include "vorlund-core/sensing/ColliderHandler.h"
#include "vorlund-core/sensing/CollisionDetector.h"
#include "vorlund-core/sensing/DetectorOverriders.h"
#include "vorlund-core/sensing/TrackingPointer.h"
#include "vorlund-core/sensing/TriggerDetector.h"
#include "vorlund-core/sensing/TriggerDetectorInverseNotifier.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/sensing/TriggerDetectorListStates.h"
#include "vorlund-core/sensing/TriggerListActorDetectorState.h"

namespace QZ::Vorlund::Core {

void RegisterSensingTypes(TypeRegistry& types) {
    types.Add<ActorDetector, ActorDetectorCVK>();
    types.Add<ActorDetectorFilter, StringVariableFilterADF,
              TagContainerFilterOnActorGameObjectADF>();
    types.Add<ActorDetectorState>();
    // Key classes such as ColliderHandlerCVK have empty bodies, but each is a distinct type and so
    // has an entry of its own beside the component it refers to.
    types
        .Add<ColliderHandler, ColliderHandlerCVK, ListColliderHandlerCVK, ColliderHandlerVBOList>();
    types
        .Add<CollisionDetectable, BaseCollisionDetector, CollisionDetector, CollisionDetectorCVK>();
    types.Add<OnesThatShouldNotBeVBO, TargetDetectorActorVBO>();
    types.Add<TrackingPointer>();
    // The shared base is entered as well as the detectors derived from it, as with
    // BaseCollisionDetector above.
    types.Add<BaseTriggerDetector, TriggerDetector, TriggerDetectorInverse,
              ParticleTriggerDetector>();
    types.Add<TriggerDetectorInverseNotifier>();
    types.Add<TriggerDetectorListFilter, TriggerDetectorList, TriggerDetectorListCVK,
              TriggerDetectorListVBO>();
    types.Add<StartTriggerDetectorListOnEnterState, StopTriggerDetectorListOnExitState,
              ActivationTriggerDetectorListState>();
    types.Add<TriggerListActorDetectorState, DetectMode>();
}

}  // namespace QZ::Vorlund::Core
