#pragma once

#include "game/Namespace.h"
#include "vorlund-core/foundation/math/VMath.h"
#include "vorlund-core/variables/IVariable.h"

namespace QZ::Game {

/// Maps a body's speed to a mixer's parameter and playback speed. A class names this among its
/// bases.
class LocomotionRanges {
public:
    static void Describe(TypeBuilder<LocomotionRanges> type) {
        using Self = LocomotionRanges;
        type.Field("_locomotionParameterHandlingRange", &Self::_locomotionParameterHandlingRange)
            .Field("_locomotionParameterRange", &Self::_locomotionParameterRange)
            .Field("_animationSpeedHandlingRange", &Self::_animationSpeedHandlingRange)
            .Field("_animationSpeedRange", &Self::_animationSpeedRange);
    }

protected:
    float ParameterFor(float speed) const {
        return Map(speed, _locomotionParameterHandlingRange, _locomotionParameterRange);
    }
    float PlaybackSpeedFor(float speed) const {
        return Map(speed, _animationSpeedHandlingRange, _animationSpeedRange);
    }
    /// Moves the variable a share of the way to the target, and gives its new value.
    static float Ease(const Var<float>& variable, float target, float sharePerSecond) {
        variable->SetValue(Lerp(variable->Value(), target, Time::DeltaTime() * sharePerSecond));
        return variable->Value();
    }

private:
    static float Map(float value, Vector2 from, Vector2 to) {
        return VMath::MapTo(from.x, from.y, to.x, to.y, value);
    }

    Vector2 _locomotionParameterHandlingRange{0, 5};
    Vector2 _locomotionParameterRange{0, 3};
    Vector2 _animationSpeedHandlingRange{5, 15};
    Vector2 _animationSpeedRange{1, 1.3f};
};

}  // namespace QZ::Game
