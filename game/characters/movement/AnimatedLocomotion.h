#pragma once

#include "engine/animation/KinemixState.h"
#include "game/characters/movement/LocomotionRanges.h"
#include "game/characters/movement/PhysicalMovementState.h"
#include "vorlund-core/animation/AnimationKeys.h"

namespace QZ::Game {

/// Moves the body without ever braking it. When all four animation keys are set, it also plays a
/// linear mixer by the body's speed.
class AnimatedLocomotion : public PlaneMovementState, public LocomotionRanges {
public:
    static void Describe(TypeBuilder<AnimatedLocomotion> type);

private:
    void OnEnter() override;
    void StartAnimation();
    void Move();
    void CalculateAndSetAnimationSpeed(float speed);

    Ref<Vector3CVK> _locomotionVelocityCVK;
    Ref<KinemixComponentCVK> _kinemixComponentCVK;
    Ref<LinearMixerTransitionCVK> _locomotionMixerTransitionCVK;
    Ref<floatCVK> _locomotionAnimationSpeedCVK, _locomotionParameterSpeedCVK;
    Vector3 _animationVelocityAxis{1, 0, 1};
    bool _canAnimate = false;
    Var<Vector3> _locomotionVelocity;
    Var<float> _locomotionAnimationSpeed, _locomotionParameterSpeed;
    Ref<LinearMixerState> _mixerState;
};

}  // namespace QZ::Game
