#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Shakes the virtual camera on its object, without moving that object.
class CameraNoise final : public Component {
public:
    static void Describe(TypeBuilder<CameraNoise> type);

    /// Moves the shake on, and gives the turn that it adds now.
    Quaternion Advance(float seconds);

    float amplitudeGain = 0;
    float frequencyGain = 0;
    /// The point, in the camera's own space, that the shake turns about.
    Vector3 pivotOffset;

private:
    /// At gains of 1: the largest Euler angles, and the swings in a second.
    Vector3 _angles{6, 6, 3};
    float _frequency = 30;
    double _phase = 0;
};

}  // namespace QZ::Vorlund::Engine
