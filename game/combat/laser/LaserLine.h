#pragma once

#include "engine/render/LineRenderer.h"
#include "game/Namespace.h"

namespace QZ::Game {

/// Draws a laser as a line that two curves bend. A class names this among its bases.
class LaserLine {
public:
    static void Describe(TypeBuilder<LaserLine> type);

protected:
    LaserLine(int segmentCount, float hitOffset)
        : _segmentCount(segmentCount), _hitOffset(hitOffset) {}

    /// `points` is only a buffer, which spares an allocation each frame.
    void Bend(LineRenderer& line, const Transform& origin, Vector3 end,
              std::vector<Vector3>& points) const;
    /// Just off a surface, facing away from it.
    void PlaceOnSurface(Transform& effect, Vector3 point, Vector3 normal) const;
    /// The textures repeat by the length that was last measured.
    void MeasureTiling(const Transform& origin, Vector3 end);
    void ApplyTiling(LineRenderer& line) const;

    /// Sideways and upwards, from 0 at the origin to 1 at the end.
    AnimationCurve _horizontalMoveCurve, _verticalMoveCurve;

private:
    int _segmentCount;
    float _hitOffset;
    float _mainTextureLength = 1, _noiseTextureLength = 1;
    /// The main texture's scale, then the noise's.
    Vector4 _tilingLength{1};
};

}  // namespace QZ::Game
