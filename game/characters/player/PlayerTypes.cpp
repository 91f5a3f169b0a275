/*
 * Adds the hero's blackboard, flow assets and minds to a type registry.
 */
#include "game/characters/player/PlayerTypes.h"

#include "game/characters/player/PlayerActorBlackboard.h"
#include "game/characters/player/PlayerFlow.h"
#include "game/characters/player/PlayerMinds.h"

namespace QZ::Game {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<PlayerActorBlackboard>();
    // The shared transition base is listed along with the classes derived from it.
    types.Add<UnconditionalTransition, PlayerGreetToRunning, PlayerRunningToWinTransition,
              PlayerDyingToDeadTransition, MyClass, PlayerWinState, PlayerDeadState>();
    // A new mind has to be named here as well to be registered by this function.
    types.Add<TrackMindState, PlayerGameplayAliveMindState, PlayerEndingAliveMindState,
              MovementHandlerActorPartCVK>();
}

}  // namespace QZ::Game
