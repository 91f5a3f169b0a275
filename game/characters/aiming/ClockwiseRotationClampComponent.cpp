/*
 * Limits yaw, pitch and roll turns to arcs, and draws those arcs as gizmos. Both jobs build a
 * short-lived `Arc` from the three transforms of one axis: `Clamp` asks it for the allowed angle,
 * and `DrawGizmos` has it mark its directions. `Clamp` changes just the angles passed in and turns
 * no transform, so the caller has to apply the result.
 */
#include "game/characters/aiming/ClockwiseRotationClampComponent.h"

#include "vorlund-core/foundation/math/KVectorCalculationExtensions.h"

namespace QZ::Game {

using Limiter = ClockwiseRotationClampComponent;

namespace {

struct Arc {
    // Needs all three transforms, unlike `Draw`, so an axis that lacks one must have its clamp
    // flag off.
    float Limit(float angle, Vector3 axis) const {
        return KVectorCalculationExtensions::GetClampedRotationAngle(
            turned->Forward(), angle, from->Forward(), to->Forward(), axis);
    }
    /// Gives the direction that it marked, or zero.
    Vector3 Draw(Gizmos& gizmos, float reach, Vector3 hue) const {
        // Zero adds nothing to the sum in `DrawGizmos`, so an axis without a transform drops out
        // of it.
        if (!turned) return Vector3(0);
        const auto shade = [&](float brightness, float opacity) {
            return Color{hue.x * brightness, hue.y * brightness, hue.z * brightness, opacity};
        };
        const Vector3 origin = turned->Position();
        gizmos.Sphere(origin + turned->Forward() * reach, 0.1f, shade(1, 0.4f));
        if (from) gizmos.Line(origin, origin + from->Forward(), shade(1, 1));
        // The end of the arc is darker than its start: for yaw, red 1 at "from" becomes red 0.4 at
        // "to".
        if (to) gizmos.Line(origin, origin + to->Forward(), shade(0.4f, 1));
        return turned->Forward();
    }

    // Each use fills these by position in braces, so their order must not change.
    Ref<Transform> turned, from, to;
};

}  // namespace

void Limiter::Describe(TypeBuilder<Limiter> type) {
    type.Base<Component>()
        .Field("_gizmosEnabled", &Limiter::_gizmosEnabled)
        .Field("ClampYaw", &Limiter::ClampYaw)
        .Field("_fromYaw", &Limiter::_fromYaw)
        .Field("_toYaw", &Limiter::_toYaw)
        .Field("_yawRotate", &Limiter::_yawRotate)
        .Field("ClampPitch", &Limiter::ClampPitch)
        .Field("_fromPitch", &Limiter::_fromPitch)
        .Field("_toPitch", &Limiter::_toPitch)
        .Field("_pitchRotate", &Limiter::_pitchRotate)
        .Field("ClampRoll", &Limiter::ClampRoll)
        .Field("_fromRoll", &Limiter::_fromRoll)
        .Field("_toRoll", &Limiter::_toRoll)
        .Field("_rollRotate", &Limiter::_rollRotate);
}

void Limiter::Clamp(float& angleYaw, float& anglePitch, float& angleRoll) const {
    if (ClampYaw) angleYaw = Arc{_yawRotate, _fromYaw, _toYaw}.Limit(angleYaw, _yawRotate->Up());
    // Pitch is measured about the right of the yaw transform, so `_yawRotate` must be set even
    // when `ClampYaw` is off. Roll depends on `_pitchRotate` in the same way.
    if (ClampPitch)
        anglePitch = Arc{_pitchRotate, _fromPitch, _toPitch}.Limit(anglePitch, _yawRotate->Right());
    if (ClampRoll)
        angleRoll = Arc{_rollRotate, _fromRoll, _toRoll}.Limit(angleRoll, _pitchRotate->Forward());
}

void Limiter::DrawGizmos(Gizmos& gizmos) {
    if (!_gizmosEnabled) return;
    // The reaches 1, 0.8 and 0.6 keep the three spheres apart when the forwards coincide.
    Vector3 sum = Arc{_yawRotate, _fromYaw, _toYaw}.Draw(gizmos, 1, {1, 0, 0});
    sum += Arc{_pitchRotate, _fromPitch, _toPitch}.Draw(gizmos, 0.8f, {0, 1, 0});
    sum += Arc{_rollRotate, _fromRoll, _toRoll}.Draw(gizmos, 0.6f, {0, 0, 1});
    gizmos.Sphere(GetTransform()->Position() + Normalized(sum), 0.1f, Color{1, 1, 1, 1});
}

}  // namespace QZ::Game
