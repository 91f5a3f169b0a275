/*
 * Adds the animation keys, overriders and components to the registry that the caller passes in.
 */
#include "vorlund-core/animation/CoreAnimationTypes.h"

#include "engine/animation/InverseKinematics.h"
#include "engine/audio/AudioSource.h"
#include "engine/spline/SinuoSpline.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/animation/AnimatorMotion.h"
#include "vorlund-core/animation/PlayAnimationAtStart.h"

namespace QZ::Vorlund::Core {

void RegisterCoreAnimationTypes(TypeRegistry& types) {
    // Repeats every key and overrider that AnimationKeys.h declares, so a new one there needs an
    // entry here too.
    types.Add<AnimatorCVK, KinemixComponentCVK, KinemixTransitionCVK, ClipTransitionCVK,
              LinearMixerTransitionCVK, MixerTransition2DCVK, AimIKCVK, SinuoSplineCVK,
              SplineControllerCVK, AudioSourceCVK, KinemixComponentVBO, KinemixTransitionVBO,
              ClipTransitionVBO, ClipTransitionVBOList, LinearMixerTransitionVBO,
              MixerTransition2DVBO, SinuoSplineVBO>();
    // The components come with the key and overrider declared beside `AnimatorMotion`.
    types.Add<AnimatorMotion, AnimatorMotionCVK, AnimatorMotionVBO, PlayAnimationAtStart>();
}

}  // namespace QZ::Vorlund::Core
