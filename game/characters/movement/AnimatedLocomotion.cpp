/*
 * Pushes a body in fixed updates and, when it can, fits a mixer animation to the speed the body
 * really has. OnEnter binds the movement, starts the animation if its keys are set, and schedules
 * Move. Move pushes first and then passes the measured speed through the inherited ranges to the
 * mixer. The eased values live in blackboard variables.
 */
#include "game/characters/movement/AnimatedLocomotion.h"

#include "engine/animation/KinemixComponent.h"
#include "engine/animation/Transitions.h"
#include "engine/physics/Rigidbody.h"

namespace QZ::Game {

void AnimatedLocomotion::Describe(TypeBuilder<AnimatedLocomotion> type) {
    using Self = AnimatedLocomotion;
    type.Base<PlaneMovementState>()
        .Base<LocomotionRanges>()
        .Field("_locomotionVelocityCVK", &Self::_locomotionVelocityCVK)
        .Field("_kinemixComponentCVK", &Self::_kinemixComponentCVK)
        .Field("_locomotionMixerTransitionCVK", &Self::_locomotionMixerTransitionCVK)
        .Field("_locomotionAnimationSpeedCVK", &Self::_locomotionAnimationSpeedCVK)
        .Field("_locomotionParameterSpeedCVK", &Self::_locomotionParameterSpeedCVK)
        .Field("_animationVelocityAxis", &Self::_animationVelocityAxis);
}

void AnimatedLocomotion::OnEnter() {
    BindMovement();
    // It is all four keys or no animation. StartAnimation sets the mixer state that Move later
    // uses, so both must depend on this one flag.
    _canAnimate = _kinemixComponentCVK && _locomotionMixerTransitionCVK &&
                  _locomotionAnimationSpeedCVK && _locomotionParameterSpeedCVK;
    if (_canAnimate) StartAnimation();
    HoldBody();
    OnFixedUpdate(&AnimatedLocomotion::Move);
}

void AnimatedLocomotion::StartAnimation() {
    const auto kinemix = Bind(_kinemixComponentCVK);
    const auto mixerVariable = Bind(_locomotionMixerTransitionCVK);
    _locomotionAnimationSpeed = Bind(_locomotionAnimationSpeedCVK);
    _locomotionParameterSpeed = Bind(_locomotionParameterSpeedCVK);
    _locomotionVelocity = Bind(_locomotionVelocityCVK);
    const Ref<KinemixLayer> layer = kinemix->Value()->Layer(0);
    const Ref<LinearMixerTransition> mixer = mixerVariable->Value();
    _mixerState = layer->GetOrCreateState(mixer).As<LinearMixerState>();
    // Entering again while this mixer is already current does not call Play a second time.
    if (layer->CurrentState() != _mixerState) layer->Play(mixer);
}

void AnimatedLocomotion::Move() {
    // A calculated velocity of zero skips the push, so nothing in this step slows the body.
    if (Length(_calculatedVelocity->Value()) != 0) PushBody();
    if (_canAnimate)
        CalculateAndSetAnimationSpeed(
            Length(_mainRigidbody->Value()->Velocity() * _animationVelocityAxis));
}

void AnimatedLocomotion::CalculateAndSetAnimationSpeed(float speed) {
    constexpr float Easing = 10;
    // At speed 5 the default ranges aim for playback 1 and parameter 3. A step of 0.02 seconds
    // covers 0.02 * 10 = 0.2 of the gap, so a parameter at 0 becomes 0.6.
    const float playback = Ease(_locomotionAnimationSpeed, PlaybackSpeedFor(speed), Easing);
    const float parameter = Ease(_locomotionParameterSpeed, ParameterFor(speed), Easing);
    _mixerState->SetSpeed(playback);
    _mixerState->SetParameter(parameter);
}

}  // namespace QZ::Game
