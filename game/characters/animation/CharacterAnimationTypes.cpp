/*
 * Adds this directory's animation components, states, variable keys and overriders to the given
 * registry, one group per call, and keeps no state itself. Two of the listed types serve only as
 * bases: AnimationEventListenerState has a pure virtual method, and IKSwitchState has a protected
 * constructor that takes the end weight. Each stands beside the states that derive from it, and a
 * new state of either kind belongs in the same call.
 */
#include "game/characters/animation/CharacterAnimationTypes.h"

#include "game/characters/animation/AnimatedStates.h"
#include "game/characters/animation/AnimationEventDispatcher.h"
#include "game/characters/animation/AnimationEventStates.h"
#include "game/characters/animation/FootstepEffectBehaviour.h"
#include "game/characters/animation/GenericAnimationPlayerState.h"
#include "game/characters/animation/HumanoidShieldUsageMockState.h"
#include "game/characters/animation/IKSwitchStates.h"
#include "game/characters/animation/IKVariables.h"

namespace QZ::Game {

void RegisterCharacterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimatedAttackMovement, AnimatedInitialActivationState, AnimatorSetTriggerOnEnter>();
    types.Add<AnimationEventDispatcher, AnimationEventDispatcherState, AnimationEventDispatcherCVK,
              AnimationEventDispatcherStateCVK, AnimationEventDispatcherVBO,
              AnimationEventDispatcherStateVBO, AnimationEventDispatcherActivatorState>();
    types.Add<AnimationEventListenerState, AnimationActorEventRaiserState,
              AnimationEventSetBoolState>();
    types.Add<FootstepEffectBehaviour, GenericAnimationPlayerState>();
    types.Add<HumanoidShieldUsageMockState>();
    types.Add<IKSwitchState, OnEnterEnableIKState, OnEnterDisableIKState>();
    types.Add<IKCVK, IKHandleVBO, IKCharacterBlackboard>();
}

}  // namespace QZ::Game
