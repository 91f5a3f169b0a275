#include "game/GameTypes.h"

#include "game/characters/animation/CharacterAnimationTypes.h"
#include "game/characters/presets/PresetTypes.h"
#include "game/characters/props/PropTypes.h"
#include "game/characters/values/ValueTypes.h"
#include "game/combat/charged/ChargedTypes.h"
#include "game/combat/knockback/KnockbackTypes.h"
#include "game/combat/melee/MeleeTypes.h"
#include "game/combat/spawners/SpawnerTypes.h"
#include "game/combat/turrets/TurretTypes.h"
#include "game/nodes/GameNodeTypes.h"
#include "vorlund-weave/WeaveTypes.h"

namespace QZ::Game {

void RegisterGameTypes(TypeRegistry& types) {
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
}

}  // namespace QZ::Game
