/*
 * Adds the spawn handler base, the spawner, its state and their blackboard to the registry.
 */
#include "game/combat/spawners/SpawnerTypes.h"

#include "game/combat/spawners/ActorSpawner.h"
#include "game/combat/spawners/ContinuousSpawnState.h"

namespace QZ::Game {

void RegisterSpawnerTypes(TypeRegistry& types) {
    types.Add<ActorSpawnHandler, ActorSpawner, ContinuousSpawnState, SpawnerBlackboard>();
}

}  // namespace QZ::Game
