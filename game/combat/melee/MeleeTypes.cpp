/*
 * Adds the melee states, the two row overriders and Arithmetic to the type registry, in one call
 * for the whole folder.
 */
#include "game/combat/melee/MeleeTypes.h"

#include "game/combat/melee/Combo.h"
#include "game/combat/melee/DistanceBasedAttackEnablerState.h"
#include "game/combat/melee/MoveExecutionMockState.h"
#include "game/combat/melee/MoveStarterStates.h"
#include "game/combat/melee/MoveStates.h"
#include "game/combat/melee/TriggerFloatModifyState.h"

namespace QZ::Game {

void RegisterMeleeTypes(TypeRegistry& types) {
    // ComboState goes in ahead of MoveExecutionMockState and MoveExecutionStarterState, which both
    // name it as their base in Describe.
    types.Add<ComboState, MoveExecutorVBO, ContinuousAttackActorVBO>();
    types.Add<DistanceBasedAttackEnablerState, MoveExecutionMockState>();
    types.Add<MoveExecutionStarterState, MoveExecutionAIAttackMindState>();
    types.Add<MoveFinishedDeciderState, TriggerDetectorListAnimationAttackerMockState>();
    types.Add<TriggerFloatModifyState, Arithmetic>();
}

}  // namespace QZ::Game
