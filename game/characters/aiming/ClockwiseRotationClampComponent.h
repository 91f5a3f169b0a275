#pragma once

#include "engine/render/Gizmos.h"
#include "game/Namespace.h"

namespace QZ::Game {

/// Keeps the forward of three transforms within arcs. Each arc runs clockwise from the forward of
/// its "from" transform to that of its "to" transform.
class ClockwiseRotationClampComponent : public Component, public IDrawsGizmos {
public:
    static void Describe(TypeBuilder<ClockwiseRotationClampComponent> type);

    /// Cuts the turns, in degrees, that are about to be made.
    void Clamp(float& angleYaw, float& anglePitch, float& angleRoll) const;
    void DrawGizmos(Gizmos& gizmos) override;

    bool ClampYaw = true;
    bool ClampPitch = true;
    bool ClampRoll = true;

private:
    bool _gizmosEnabled = true;
    Ref<Transform> _fromYaw, _toYaw, _yawRotate;
    Ref<Transform> _fromPitch, _toPitch, _pitchRotate;
    Ref<Transform> _fromRoll, _toRoll, _rollRotate;
};

}  // namespace QZ::Game
