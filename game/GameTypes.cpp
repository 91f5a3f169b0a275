/*
 * Fills a type registry for the game by passing the same registry to one register function per
 * feature. The layer below goes first, so its types are already there when the game's own are
 * added. Each feature decides for itself which classes it adds, so a new class belongs in its
 * feature's function and only a new feature needs a line here.
 */
#include "game/GameTypes.h"

#include "game/characters/aiming/AimingTypes.h"
#include "game/characters/animation/CharacterAnimationTypes.h"
#include "game/characters/effects/FloatEffectTypes.h"
#include "game/characters/living/LivingTypes.h"
#include "game/characters/machines/CharacterMachineTypes.h"
#include "game/characters/movement/CharacterMovementTypes.h"
#include "game/characters/player/PlayerTypes.h"
#include "game/characters/presets/PresetTypes.h"
#include "game/characters/props/PropTypes.h"
#include "game/characters/track/TrackTypes.h"
#include "game/characters/values/ValueTypes.h"
#include "game/combat/charged/ChargedTypes.h"
#include "game/combat/explosions/ExplosionTypes.h"
#include "game/combat/knockback/KnockbackTypes.h"
#include "game/combat/laser/LaserTypes.h"
#include "game/combat/melee/MeleeTypes.h"
#include "game/combat/projectiles/ProjectileTypes.h"
#include "game/combat/spawners/SpawnerTypes.h"
#include "game/combat/turrets/TurretTypes.h"
#include "game/combat/weapon/WeaponTypes.h"
#include "game/interface/InterfaceTypes.h"
#include "game/nodes/GameNodeTypes.h"
#include "game/store/StoreTypes.h"
#include "vorlund-weave/WeaveTypes.h"

namespace QZ::Game {

// Keeps no state: the whole result is what the calls add to `types`. A new feature needs both its
// include above and its call here, since the include alone registers nothing.
void RegisterGameTypes(TypeRegistry& types) {
    // The one call that reaches below the game layer.
    RegisterWeaveTypes(types);
    RegisterGameNodeTypes(types);
    RegisterCharacterAnimationTypes(types);
    RegisterValueTypes(types);
    RegisterPropTypes(types);
    RegisterPresetTypes(types);
    RegisterMeleeTypes(types);
    RegisterTurretTypes(types);
    RegisterSpawnerTypes(types);
    RegisterChargedTypes(types);
    RegisterKnockbackTypes(types);
    RegisterFloatEffectTypes(types);
    RegisterCharacterMovementTypes(types);
    RegisterPlayerTypes(types);
    RegisterTrackTypes(types);
    RegisterLivingTypes(types);
    RegisterCharacterMachineTypes(types);
    RegisterWeaponTypes(types);
    RegisterLaserTypes(types);
    RegisterInterfaceTypes(types);
    RegisterStoreTypes(types);
    RegisterExplosionTypes(types);
    RegisterProjectileTypes(types);
    RegisterAimingTypes(types);
}

}  // namespace QZ::Game
