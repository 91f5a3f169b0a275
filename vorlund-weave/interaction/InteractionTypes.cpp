/*
 * Adds the interaction components to a type registry: ending and motion mechanics, senders, the
 * projectile, its launcher and the mechanic base. LiteInteractionEventSender is not added on its
 * own, because InteractionTriggerEventSender holds it as a part and describes its fields among its
 * own.
 */
#include "vorlund-weave/interaction/InteractionTypes.h"

#include "vorlund-weave/interaction/EndingMechanics.h"
#include "vorlund-weave/interaction/InteractionSenders.h"
#include "vorlund-weave/interaction/MotionMechanics.h"
#include "vorlund-weave/interaction/Projectile.h"
#include "vorlund-weave/interaction/ProjectileLauncher.h"
#include "vorlund-weave/interaction/ProjectileMechanic.h"

namespace QZ::Vorlund::Weave {

void RegisterInteractionTypes(TypeRegistry& types) {
    types.Add<ProjectileFinalizeAfterDuration, ProjectileFinalizeAtValueBelow,
              ProjectileOnInteractReduceValue, ProjectileReturnPoolAfterFinalize>();
    types.Add<InteractionTriggerEventSender, SimpleInteractableBehaviour>();
    types.Add<ProjectileBodyMechanic, ProjectileInitialForceMovement,
              ProjectileSimpleForwardMovement, ProjectileScaleOvertime>();
    types.Add<Projectile, ProjectileLauncher, ProjectileMechanic>();
}

}  // namespace QZ::Vorlund::Weave
