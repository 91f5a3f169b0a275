/*
 * Adds the two knockback states and the knockback blackboard to a type registry in one call.
 */
#include "game/combat/knockback/KnockbackTypes.h"

#include "engine/animation/Transitions.h"
#include "game/combat/knockback/Knockback.h"

namespace QZ::Game {

void RegisterKnockbackTypes(TypeRegistry& types) {
    types.Add<CarCollisionKnockbackApplierMockState, RagdollKnockbackMockState,
              KnockbackActorBlackboard>();
}

}  // namespace QZ::Game
