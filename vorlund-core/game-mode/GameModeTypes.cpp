/*
 * Enters the game-mode components and listeners, and the blackboard importer, injector and pusher,
 * in the registry that the caller passes in. It keeps no state, and including a header adds
 * nothing by itself: a type is entered here only by being named in a call.
 */
#include "vorlund-core/game-mode/GameModeTypes.h"

#include "vorlund-core/game-mode/GameModeGraphOwner.h"
#include "vorlund-core/game-mode/GameModeLink.h"
#include "vorlund-core/game-mode/GameModeRunningBranchStateMachine.h"
#include "vorlund-core/game-mode/GameModeVBHooks.h"
#include "vorlund-core/game-mode/GlobalCameraPointSetter.h"
#include "vorlund-core/game-mode/SimplexGameModeBehaviourController.h"
#include "vorlund-core/game-mode/VariableBlackboardImporter.h"
#include "vorlund-core/game-mode/VariableBlackboardInjector.h"
#include "vorlund-core/game-mode/VariableBlackboardPusher.h"

namespace QZ::Vorlund::Core {

void RegisterGameModeTypes(TypeRegistry& types) {
    types.Add<GameModeGraphOwner, GameModeBehaviour, GameModeRunningBranchStateMachine>();
    // Each of these listeners drives one of the blackboard components entered further down.
    types.Add<GameModeVBImporter, GameModeVBInjector, GameModeVBPusher>();
    types.Add<SimplexGameModeBehaviourController, GlobalCameraPointSetter>();
    types.Add<SimplexGameModeBehaviour, ExampleSimplexGameModeBehaviour>();
    types.Add<VariableBlackboardImporter, VariableBlackboardInjector>();
    types.Add<VariableBlackboardPusher>();
}

}  // namespace QZ::Vorlund::Core
