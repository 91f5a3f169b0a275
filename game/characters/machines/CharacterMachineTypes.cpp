/*
 * Adds the body and mind machines, the activation machine, the target decision and the starting
 * states to a type registry. It holds no state of its own; the includes are there because Add
 * needs the types by name.
 */
#include "game/characters/machines/CharacterMachineTypes.h"

#include "game/characters/machines/BodyStateMachines.h"
#include "game/characters/machines/BooleanBasedActivationStateMachineComponent.h"
#include "game/characters/machines/CodedStateMachineComponent.h"
#include "game/characters/machines/HostileMoveTargetDecisionState.h"
#include "game/characters/machines/MindStateMachines.h"
#include "game/characters/machines/StartingStates.h"

namespace QZ::Game {

void RegisterCharacterMachineTypes(TypeRegistry& types) {
    types.Add<BasicCharacterBodyStateMachineComponent, BasicHostileBodyStateMachineComponent>();
    types.Add<BooleanBasedActivationStateMachineComponent, CodedStateMachineComponent>();
    // The activation machine describes two fields of these enum types, so the enums are added
    // beside the class that uses them.
    types.Add<BooleanBasedActivationStateMachineComponent::InitialActivatedShouldBeActiveMode,
              BooleanBasedActivationStateMachineComponent::InitialDeactivatedShouldBeActiveMode>();
    types.Add<HostileMoveTargetDecisionState>();
    types.Add<BasicCharacterMindStateMachineComponent, BasicHostileMindStateMachineComponent,
              EnemyAttackMind>();
    types.Add<InitializeActorsOnEnterState, ImmediateBeginState, ImmediateInitializeState>();
}

}  // namespace QZ::Game
