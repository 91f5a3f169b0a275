/*
 * Computes the points of a bent line, the pose of an effect at its end and the scale of its
 * textures. MeasureTiling only stores the scale, and ApplyTiling hands the stored one to the
 * line's material, so the two can run at different moments of a frame.
 */
#include "game/combat/laser/LaserLine.h"

namespace QZ::Game {

void LaserLine::Describe(TypeBuilder<LaserLine> type) {
    type.Field("_horizontalMoveCurve", &LaserLine::_horizontalMoveCurve)
        .Field("_verticalMoveCurve", &LaserLine::_verticalMoveCurve)
        .Field("_segmentCount", &LaserLine::_segmentCount)
        .Field("_hitOffset", &LaserLine::_hitOffset)
        .Field("_mainTextureLength", &LaserLine::_mainTextureLength)
        .Field("_noiseTextureLength", &LaserLine::_noiseTextureLength);
}

void LaserLine::Bend(LineRenderer& line, const Transform& origin, Vector3 end,
                     std::vector<Vector3>& points) const {
    const Vector3 start = origin.Position(), right = origin.Right(), up = origin.Up();
    points.assign(1, start);
    // Only the points between the ends are bent, so the line starts at the origin and ends at the
    // target whatever the curves hold. With 10 segments these are 9 points, from 0.1 to 0.9 along,
    // and 11 in all. The offsets do not grow with the line's length.
    for (int i = 1; i < _segmentCount; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(_segmentCount);
        points.push_back(Lerp(start, end, along) + right * _horizontalMoveCurve.Evaluate(along) +
                         up * _verticalMoveCurve.Evaluate(along));
    }
    points.push_back(end);
    line.SetPositions(points);
    line.SetPositionCount(_segmentCount + 1);
}

void LaserLine::PlaceOnSurface(Transform& effect, Vector3 point, Vector3 normal) const {
    // With a point at z = 5, a normal of -1 along z and an offset of 0.01, the effect sits at z =
    // 4.99 and looks towards z = 4.
    effect.SetPosition(point + normal * _hitOffset);
    effect.LookAt(point + normal);
}

void LaserLine::MeasureTiling(const Transform& origin, Vector3 end) {
    const float length = Distance(origin.Position(), end);
    _tilingLength.x = _mainTextureLength * length;
    _tilingLength.z = _noiseTextureLength * length;
}

void LaserLine::ApplyTiling(LineRenderer& line) const {
    const Ref<Material> material = line.OwnMaterial();
    material->SetTextureScale(Material::MainTexture, {_tilingLength.x, _tilingLength.y});
    material->SetTextureScale(Material::NoiseTexture, {_tilingLength.z, _tilingLength.w});
}

}  // namespace QZ::Game
