/*
 * Makes the launchers, blackboards, states and actor of the projectile code known to the type
 * registry, together with the enums that go with them. ShotCycle is not added itself; the
 * launchers name it as a base in their own descriptions.
 */
#include "game/combat/projectiles/ProjectileTypes.h"

#include "game/combat/projectiles/AutoShootProjectileState.h"
#include "game/combat/projectiles/LauncherComponents.h"
#include "game/combat/projectiles/ProjectileBlackboards.h"
#include "game/combat/projectiles/ProjectileReturnStates.h"
#include "game/combat/projectiles/ProjectileStates.h"
#include "game/combat/projectiles/SimpleProjectileActor.h"

namespace QZ::Game {

void RegisterProjectileTypes(TypeRegistry& types) {
    types.Add<AutoShootProjectileState>();
    // TimedLauncher leaves Load undefined and so cannot be created itself, but the other two
    // describe it as their base.
    types.Add<TimedLauncher, ProjectileLauncherComponent, LauncherBehaviour>();
    types.Add<SimplexProjectileActorBlackboard, ProjectileActorBlackboard,
              ProjectileLauncherActorBlackboard>();
    types.Add<ProjectileReturnState, ProjectileTimeReturnState, ProjectileDistanceTravelReturnState,
              ProjectileHitReturnState>();
    types.Add<ProjectileReturnState::StopMode>();
    types.Add<ProjectileInitialize, ProjectileInactive, ProjectileBeginning,
              ProjectileMovementState, ProjectileStopping>();
    types.Add<SimpleProjectileActor, ListTagValidationMode>();
}

}  // namespace QZ::Game
