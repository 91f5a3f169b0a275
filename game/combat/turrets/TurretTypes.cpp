/*
 * Adds the turret's states, its blackboard and the component that points transforms to the
 * registry in a single call.
 */
#include "game/combat/turrets/TurretTypes.h"

#include "engine/physics/Rigidbody.h"
#include "game/combat/turrets/AimTargetMockState.h"
#include "game/combat/turrets/ObjectTargeterComponent.h"
#include "game/combat/turrets/TurretBehaviourState.h"

namespace QZ::Game {

void RegisterTurretTypes(TypeRegistry& types) {
    types.Add<AimTargetMockState, TurretBehaviourState, TurretActorBlackboard,
              ObjectTargeterComponent>();
}

}  // namespace QZ::Game
