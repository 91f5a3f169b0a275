/*
 * Turns a list of positions into a strip of quads that faces the camera. GetBounds and Submit both
 * start from WorldPoints, so the box and the ribbon come from the same reduced list. Submit relies
 * on that reduction, because it divides by the line's length and needs a direction at each point.
 */
#include "engine/render/LineRenderer.h"

namespace QZ::Vorlund::Engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer> type) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::_positions)
        .Field("useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("width", &LineRenderer::_width)
        .Field("widthCurve", &LineRenderer::_widthCurve)
        .Field("colorGradient", &LineRenderer::_colorGradient);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    for (const Vector3& position : _positions) {
        const Vector3 point = _useWorldSpace ? position : GetTransform()->TransformPoint(position);
        // Points that double back are left out: the ribbon would fold, and glow twice as bright.
        while (points.size() > 1 &&
               Dot(point - points.back(), points.back() - points.end()[-2]) < 0) {
            // Points at 0, 5 and then 3 along one axis end as 0 and 3. The test repeats after a
            // removal, since the stretch before may run against the new point too.
            points.pop_back();
        }
        // Keeps neighbours apart, so that two or more points always have a length above zero
        // between them.
        if (points.empty() || !ApproximatelyEqual(point, points.back())) points.push_back(point);
    }
    return points;
}

Bounds LineRenderer::GetBounds() {
    const std::vector<Vector3> points = WorldPoints();
    // Seeded with a real point, as a box begun at the origin would stretch to reach it.
    Bounds bounds{points.empty() ? GetTransform()->Position() : points[0]};
    for (const Vector3& point : points) bounds = bounds.Including({point, Vector3(_width / 2)});
    return bounds;
}

void LineRenderer::Submit(DrawList& list) {
    const std::vector<Vector3> points = WorldPoints();
    if (points.size() < 2) return;
    std::vector<float> covered{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        covered.push_back(covered.back() + Distance(points[i - 1], points[i]));
    }
    const auto edge = [&](std::size_t i, float side) {
        const float along = covered[i] / covered.back();
        // The course runs from the previous point to the next, or along the single stretch at
        // either end. It cannot vanish, because no turn left by WorldPoints is sharper than a
        // right angle.
        const Vector3 course = points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0];
        const Vector3 across = Normalized(Cross(course, points[i] - list.view.position));
        const float width = _width * (_widthCurve.keys.empty() ? 1 : _widthCurve.Evaluate(along));
        return EffectVertex{points[i] + across * (side * width / 2),
                            {0, side},
                            along,
                            _colorGradient.Evaluate(along)};
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Neighbouring quads compute the same two corners at the point they share, so the ribbon
        // has no gaps at its bends.
        list.AddQuad({edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1)});
    }
    list.CloseEffect(SharedMaterial().Get(), Tint());
}

}  // namespace QZ::Vorlund::Engine
