/*
 * Maps a movement magnitude onto a playback speed and a blend parameter, and eases both towards
 * their targets on each update.
 */
#include "vorlund-core/animation/MovementAnimationHandler.h"

namespace QZ::Vorlund::Core {

namespace {

// A higher value closes the gap to the target faster.
constexpr float Sharpness = 10;

void Approach(float& value, float magnitude, Vector2 handled, Vector2 range) {
    // With a handled range of 0 to 4 and a range of 0.5 to 1.5, a magnitude of 2 lies halfway and
    // gives a target of 1. From a value of 0, a frame of 0.02 seconds then moves it by 0.02 * 10 =
    // 0.2 of the gap, to 0.2.
    const float target = Lerp(range.x, range.y, InverseLerp(handled.x, handled.y, magnitude));
    value = Lerp(value, target, Time::DeltaTime() * Sharpness);
}

}  // namespace

void MovementAnimationHandler::Describe(TypeBuilder<MovementAnimationHandler> type) {
    using Self = MovementAnimationHandler;
    type.Field("_kinemixComponent", &Self::_kinemixComponent)
        .Field("_moveLocomotion", &Self::_moveLocomotion)
        .Field("_locomotionParameterHandlingRange", &Self::_locomotionParameterHandlingRange)
        .Field("_locomotionParameterRange", &Self::_locomotionParameterRange)
        .Field("_animationSpeedHandlingRange", &Self::_animationSpeedHandlingRange)
        .Field("_animationSpeedRange", &Self::_animationSpeedRange);
}

void MovementAnimationHandler::Play() {
    _moveLocomotionState = _kinemixComponent->Play(_moveLocomotion).As<LinearMixerState>();
}

void MovementAnimationHandler::UpdateAnimation(float moveMagnitude) {
    // The first update starts the blend if `Play` was not called before.
    if (!_moveLocomotionState) Play();
    _currentSpeed = moveMagnitude;
    Approach(_currentAnimationSpeed, _currentSpeed, _animationSpeedHandlingRange,
             _animationSpeedRange);
    Approach(_currentParameter, _currentSpeed, _locomotionParameterHandlingRange,
             _locomotionParameterRange);
    _moveLocomotionState->SetSpeed(_currentAnimationSpeed);
    _moveLocomotionState->SetParameter(_currentParameter);
}

}  // namespace QZ::Vorlund::Core
