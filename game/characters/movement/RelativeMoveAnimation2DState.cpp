/*
 * Turns the body's velocity into the playback speed and the two blend parameters of a 2D mixer.
 * Entering binds the variables, starts the mixer and keeps the state that Play returns; a late
 * update then converts the velocity into the facing frame, scales it by body height and eases the
 * mixer towards the matching values. Leaving sets the mixer's speed and parameters to zero.
 */
#include "game/characters/movement/RelativeMoveAnimation2DState.h"

#include "engine/animation/KinemixComponent.h"
#include "engine/animation/Transitions.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

void RelativeMoveAnimation2DState::Describe(TypeBuilder<RelativeMoveAnimation2DState> type) {
    using Self = RelativeMoveAnimation2DState;
    type.Base<MonoStateComponent>()
        .Base<LocomotionRanges>()
        .Field("_kinemixComponentCVK", &Self::_kinemixComponentCVK)
        .Field("_locomotionMixerTransitionCVK", &Self::_locomotionMixerTransitionCVK)
        .Field("_locomotionAnimationSpeedCVK", &Self::_locomotionAnimationSpeedCVK)
        .Field("_currentLocomotionParameterXSpeedCVK", &Self::_currentLocomotionParameterXSpeedCVK)
        .Field("_currentLocomotionParameterYSpeedCVK", &Self::_currentLocomotionParameterYSpeedCVK)
        .Field("_currentVelocityCVK", &Self::_currentVelocityCVK)
        .Field("_facingDefinerCVK", &Self::_facingDefinerCVK)
        .Field("_characterCollider", &Self::_characterCollider);
}

void RelativeMoveAnimation2DState::OnEnter() {
    _currentVelocity = Bind(_currentVelocityCVK);
    _facingDefiner = Bind(_facingDefinerCVK);
    const auto player = Bind(_kinemixComponentCVK);
    const auto mixer = Bind(_locomotionMixerTransitionCVK);
    _currentLocomotionAnimationSpeed = Bind(_locomotionAnimationSpeedCVK);
    _currentLocomotionParameterXSpeed = Bind(_currentLocomotionParameterXSpeedCVK);
    _currentLocomotionParameterYSpeed = Bind(_currentLocomotionParameterYSpeedCVK);
    _mixerState = player->Value()->Play(mixer->Value()).As<MixerState2D>();
    // Late update comes after the regular updates, so the pose follows velocities already set in
    // the same frame.
    Listen(StaticUpdater::Instance(), StaticUpdater::onLateUpdate(),
           &RelativeMoveAnimation2DState::UpdateAnimation);
}

void RelativeMoveAnimation2DState::OnExit() {
    _mixerState->SetSpeed(0);
    _mixerState->SetParameter({0, 0});
}

void RelativeMoveAnimation2DState::UpdateAnimation() {
    constexpr float Easing = 15;
    // Dividing by height makes a short body animate faster than a tall one at equal speed. Moving
    // at 4, a collider 1.8 high gives 4 * 0.9 / 1.8 = 2, and one 0.9 high gives 4. The height must
    // not be zero.
    const Vector3 local =
        _facingDefiner->Value()->InverseTransformDirection(_currentVelocity->Value()) * 0.9f /
        _characterCollider->Height();
    // The range lookup gets a magnitude and the sign is put back afterwards, so -2 looks up 2 and
    // negates the result.
    const auto along = [&](const Var<float>& parameter, float speed) {
        return Ease(parameter, ParameterFor(std::abs(speed)) * Sign(speed), Easing);
    };
    // Playback follows the full length, vertical part included, while the parameters use x and z
    // alone. A local (3, 0, 4) plays at the rate for 5 and blends with the values for 3 and 4.
    const float playback =
        Ease(_currentLocomotionAnimationSpeed, PlaybackSpeedFor(Length(local)), Easing);
    const float x = along(_currentLocomotionParameterXSpeed, local.x);
    const float y = along(_currentLocomotionParameterYSpeed, local.z);
    _mixerState->SetSpeed(playback);
    _mixerState->SetParameter({x, y});
}

}  // namespace QZ::Game
