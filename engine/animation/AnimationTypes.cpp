/*
 * Adds the animation assets, components and transitions to the registry that the caller passes in.
 * A new class of this kind has to be added to one of these lists.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/animation/KinemixComponent.h"
#include "engine/animation/Transitions.h"

namespace QZ::Vorlund::Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AvatarMask, Animator, AnimatorController, IK, AimIK, LimbIK>();
    types.Add<KinemixComponent>();
    types.Add<KinemixTransition, ClipTransition, LinearMixerTransition, MixerTransition2D>();
}

}  // namespace QZ::Vorlund::Engine
