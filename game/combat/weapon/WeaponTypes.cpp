/*
 * Adds five weapon types to the caller's registry, among them the two states that equip an actor
 * and use its weapon.
 */
#include "game/combat/weapon/WeaponTypes.h"

#include "game/combat/weapon/LaserGunActor.h"
#include "game/combat/weapon/WeaponBlackboards.h"
#include "game/combat/weapon/WeaponStates.h"

namespace QZ::Game {

void RegisterWeaponTypes(TypeRegistry& types) {
    types.Add<LaserGunActor, GunActorBlackboard, WeaponVBO>();
    types.Add<GunActorInitializeState, WeaponUsageState>();
}

}  // namespace QZ::Game
