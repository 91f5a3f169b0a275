/*
 * Gives each animation, spline and sound class its own blackboard key type, and most of them an
 * overrider that supplies a value for that key. The key classes add no members: the distinct type
 * is what tells one key from another.
 */
#pragma once

// The keys and overriders of the engine's animation, spline and sound classes.
#include "vorlund-core/blackboards/GenericOverriders.h"

namespace QZ::Vorlund::Engine {
// Forward declarations are enough for the keys, which name these classes only inside `Ref`; code
// that uses the objects includes their own headers.
class AimIK;
class Animator;
class AudioSource;
class ClipTransition;
class KinemixComponent;
class KinemixTransition;
class LinearMixerTransition;
class MixerTransition2D;
class SinuoSpline;
class SplineController;
}  // namespace QZ::Vorlund::Engine

namespace QZ::Vorlund::Core {

class AnimatorCVK : public CustomVariableKey<Ref<Animator>> {};
class KinemixComponentCVK : public CustomVariableKey<Ref<KinemixComponent>> {};
class KinemixTransitionCVK : public CustomVariableKey<Ref<KinemixTransition>> {};
class ClipTransitionCVK : public CustomVariableKey<Ref<ClipTransition>> {};
class LinearMixerTransitionCVK : public CustomVariableKey<Ref<LinearMixerTransition>> {};
class MixerTransition2DCVK : public CustomVariableKey<Ref<MixerTransition2D>> {};
class AimIKCVK : public CustomVariableKey<Ref<AimIK>> {};
class SinuoSplineCVK : public CustomVariableKey<Ref<SinuoSpline>> {};
class SplineControllerCVK : public CustomVariableKey<Ref<SplineController>> {};
class AudioSourceCVK : public CustomVariableKey<Ref<AudioSource>> {};

// Unlike the single overriders below, this one is a row overrider with a preset label.
class KinemixComponentVBO : public RowOverrider<Preset<KinemixComponentCVK, "KinemixCVK">> {};
class KinemixTransitionVBO : public GenericSingularVBO<KinemixTransitionCVK> {};
class ClipTransitionVBO : public GenericSingularVBO<ClipTransitionCVK> {};
// Shares `ClipTransitionCVK` with the overrider above, but as a list.
class ClipTransitionVBOList : public VarListVBO<ClipTransitionCVK> {};
class LinearMixerTransitionVBO : public GenericSingularVBO<LinearMixerTransitionCVK> {};
class MixerTransition2DVBO : public GenericSingularVBO<MixerTransition2DCVK> {};
class SinuoSplineVBO : public GenericSingularVBO<SinuoSplineCVK> {};

}  // namespace QZ::Vorlund::Core
