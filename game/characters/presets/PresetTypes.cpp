/*
 * Adds the preset blackboards and overriders to a type registry, in one call for each of the two
 * kinds.
 */
#include "game/characters/presets/PresetTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/animation/KinemixComponent.h"
#include "engine/animation/Transitions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/characters/presets/CharacterBlackboards.h"
#include "game/characters/presets/CharacterOverriders.h"

namespace QZ::Game {

void RegisterPresetTypes(TypeRegistry& types) {
    // Lists the classes of CharacterBlackboards.h by name; one added to that header is not picked
    // up until it is named here.
    types.Add<BaseCharacterBlackboard, SimpleCharacterBlackboard, DamageAwareActorBlackboard,
              GateCharacterBlackboard, MinMaxValueAttributeBlackboard,
              ActivationFillBasedActorBlackboard, CapacitorActorBlackboard,
              CarCharacterBlackboard>();
    // The same holds for the overriders of CharacterOverriders.h.
    types.Add<LocomotionActorVBO, Locomotion2DActorVBO, EnemyActorAdditiveVBO,
              EnemyCharacterAdditiveVBO>();
}

}  // namespace QZ::Game
