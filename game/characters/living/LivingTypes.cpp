/*
 * Adds the living types to the registry, one call for each group of related classes. A new class
 * of these groups belongs in the matching call.
 */
#include "game/characters/living/LivingTypes.h"

#include "game/characters/living/AfterlifeStates.h"
#include "game/characters/living/BasicLivingStateMachineComponent.h"
#include "game/characters/living/LivingBlackboards.h"
#include "game/characters/living/PlayerLivingStates.h"
#include "game/characters/living/PresenceStates.h"
#include "game/characters/living/RequirementStates.h"

namespace QZ::Game {

void RegisterLivingTypes(TypeRegistry& types) {
    // Shared bases are listed along with the classes derived from them, and stand before them,
    // here and in the calls below.
    types.Add<EnemyLivingInitial, GeneralDeadState, GeneralLivingStartAfterlife,
              StartFromAfterlifeState, GeneralLivingStartFromAfterlifeAlive,
              GeneralLivingStartFromAfterlifeDead>();
    types.Add<BasicLivingStateMachineComponent, BasicHostileLivingStateMachineComponent>();
    types.Add<LivingActorBlackboard, LivingActorVBO, LivingOverrideBlackboard>();
    types.Add<PlayerLivingInitial, PlayerDying, PlayerReviving>();
    types.Add<PresenceState, InstantDyingType1, InstantRevivingType1>();
    types.Add<DeathRequirementState, EnemyDeathRequirementState, EnemyOverchargeRequirementState>();
}

}  // namespace QZ::Game
