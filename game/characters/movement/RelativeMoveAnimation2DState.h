/*
 * Declares a state whose keys are bound to live variables on entry and then read or eased on every
 * late update.
 */
#pragma once

#include "engine/animation/KinemixState.h"
#include "engine/physics/Collider.h"
#include "game/characters/movement/LocomotionRanges.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Plays a 2D mixer by how the body moves as seen from where it faces, in proportion to its height.
class RelativeMoveAnimation2DState : public MonoStateComponent, public LocomotionRanges {
public:
    static void Describe(TypeBuilder<RelativeMoveAnimation2DState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    // Runs only after OnEnter has registered it, as it relies on the bound variables and the mixer
    // state.
    void UpdateAnimation();

    Ref<KinemixComponentCVK> _kinemixComponentCVK;
    Ref<MixerTransition2DCVK> _locomotionMixerTransitionCVK;
    Ref<floatCVK> _locomotionAnimationSpeedCVK, _currentLocomotionParameterXSpeedCVK,
        _currentLocomotionParameterYSpeedCVK;
    Ref<Vector3CVK> _currentVelocityCVK;
    Ref<TransformCVK> _facingDefinerCVK;
    // Referenced directly and not through a key; it supplies the height that speeds are scaled by.
    Ref<CapsuleCollider> _characterCollider;
    // Bound from keys, so other components using the same keys can read these values.
    Var<float> _currentLocomotionAnimationSpeed, _currentLocomotionParameterXSpeed,
        _currentLocomotionParameterYSpeed;
    Var<Vector3> _currentVelocity;
    Var<Ref<Transform>> _facingDefiner;
    // Set by OnEnter from the mixer it plays; both UpdateAnimation and OnExit dereference it.
    Ref<MixerState2D> _mixerState;
};

}  // namespace QZ::Game
