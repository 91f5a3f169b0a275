#pragma once

#include "engine/animation/KinemixComponent.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Plays a locomotion blend, and eases its parameter and speed after how fast its owner moves.
class MovementAnimationHandler {
public:
    static void Describe(TypeBuilder<MovementAnimationHandler> type);

    void Play();
    /// To be called once a frame.
    void UpdateAnimation(float moveMagnitude);

private:
    Ref<KinemixComponent> _kinemixComponent;
    Ref<LinearMixerTransition> _moveLocomotion;
    Ref<LinearMixerState> _moveLocomotionState;
    /// Each handling range of magnitudes maps onto the range after it.
    Vector2 _locomotionParameterHandlingRange{0};
    Vector2 _locomotionParameterRange{0};
    Vector2 _animationSpeedHandlingRange{0};
    Vector2 _animationSpeedRange{0};
    float _currentSpeed = 0;
    float _currentAnimationSpeed = 0;
    float _currentParameter = 0;
};

}  // namespace QZ::Vorlund::Core
