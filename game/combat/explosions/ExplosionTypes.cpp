/*
 * Adds the explosion components, blackboards, states and signal asset to a type registry in one
 * call. The list is kept by hand, so a new type takes part once it is named here and its header is
 * included above.
 */
#include "game/combat/explosions/ExplosionTypes.h"

#include "game/combat/explosions/ExplosionBeginning.h"
#include "game/combat/explosions/ExplosionBlackboards.h"
#include "game/combat/explosions/ExplosionCameraRumble.h"
#include "game/combat/explosions/ExplosionSignal.h"
#include "game/combat/explosions/ExplosionSpawnerState.h"
#include "game/combat/explosions/ExplosionStates.h"
#include "game/combat/explosions/ExplosionTriggerStates.h"
#include "game/combat/explosions/PooledParticle.h"
#include "game/combat/explosions/SoundStates.h"

namespace QZ::Game {

void RegisterExplosionTypes(TypeRegistry& types) {
    types.Add<ExplosionBeginning, NonCharacterExplosionBeginning, CharacterExplosionBeginning>();
    types.Add<SimpleExplosionActorBlackboard, CharacterExplosionExtraBlackboard,
              ExplodingCarActorBlackboard, ExplodingEnemyActorBlackboard>();
    // `ExplosionSpawnerState`, like `ExplosionTriggerState` below, has a protected constructor and
    // serves as a base, whose description the derived types name through `Base`.
    types.Add<ExplosionCameraRumble, ExplosionEventSignalContainer, ExplosionSpawnerState>();
    types.Add<ExplosionRadiusMoveState, ExplosionStoppingState>();
    types.Add<ExplosionTriggerState, OnEnterExplosionState, OnBoolExplosionState,
              OnFloatExplosionState, ExplodeOnAnimationEventTrackState>();
    types.Add<PooledParticle, ZSExplosionExtraEffectState, ZSCarMovementSoundFXState>();
}

}  // namespace QZ::Game
