/*
 * Enters the laser's types in the registry that it is given, from the beam and its launcher to the
 * hit listeners and the states of the laser machine. A type added to this group needs its entry
 * here as well.
 */
#include "game/combat/laser/LaserTypes.h"

#include "game/combat/laser/LaserActorBlackboard.h"
#include "game/combat/laser/LaserBehaviour.h"
#include "game/combat/laser/LaserLauncherComponent.h"
#include "game/combat/laser/LaserShootWhenCanShoot.h"
#include "game/combat/laser/hits/LaserDamageAwareNotifier.h"
#include "game/combat/laser/hits/LaserEffectsHandling.h"
#include "game/combat/laser/hits/LaserHitListener.h"
#include "game/combat/laser/hits/TransferFloatVariable.h"
#include "game/combat/laser/hits/ZSLaserExtraEffects.h"
#include "game/combat/laser/machine/LaserEmitStates.h"
#include "game/combat/laser/machine/LaserStateMachine.h"

namespace QZ::Game {

void RegisterLaserTypes(TypeRegistry& types) {
    types.Add<LaserActorBlackboard, LaserBehaviour, LaserBehaviourCVK, LaserLauncherComponent>();
    types.Add<LaserShootWhenCanShoot, LaserShooterActorPartCVK, LaserDamageAwareNotifier>();
    // The enum is added by itself, as the type of the two mode fields that
    // LaserDamageAwareNotifier describes.
    types.Add<LaserDamageAwareNotifier::HitMode>();
    // The two base listeners are added beside the concrete ones, whose descriptions name them as
    // bases.
    types.Add<LaserEffectsHandling, LaserHitListener, LaserTargetListener>();
    types.Add<TransferFloatVariable, ZSLaserExtraEffects>();
    types.Add<LaserParticleState, LaserEmittingState, LaserEmitStoppingState,
              LaserEmitStoppedState>();
    types.Add<LaserStateMachine, NormalLaserStateMachine>();
}

}  // namespace QZ::Game
