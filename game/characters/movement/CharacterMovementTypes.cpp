/*
 * Adds the movement states, the move minds and the movement VBO to a type registry, and keeps
 * nothing itself.
 */
#include "game/characters/movement/CharacterMovementTypes.h"

#include "game/characters/movement/AnimatedLocomotion.h"
#include "game/characters/movement/DirectionalAnimationRootMotionHandlingState.h"
#include "game/characters/movement/GroundDetectionState.h"
#include "game/characters/movement/MoveMinds.h"
#include "game/characters/movement/MovementActorVBO.h"
#include "game/characters/movement/PhysicalMovementState.h"
#include "game/characters/movement/RelativeMoveAnimation2DState.h"

namespace QZ::Game {

void RegisterCharacterMovementTypes(TypeRegistry& types) {
    // LocomotionRanges is not added on its own here: AnimatedLocomotion names it as a second base
    // in its Describe, and its fields come in that way.
    types.Add<AnimatedLocomotion, DirectionalAnimationRootMotionHandlingState>();
    types.Add<GroundDetectionState>();
    types.Add<PathfindingCalculatorState, PathfindingMoveMind, NoMoveMind, MovementActorVBO>();
    types.Add<PlaneMovementState, PhysicalMovementState, RelativeMoveAnimation2DState>();
}

}  // namespace QZ::Game
