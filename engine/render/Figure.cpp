/*
 * Paints pictures from simple shapes by measuring distances, without a GPU. For each pixel `Paint`
 * goes through the figures in order, `SignedDistance` tells how far the pixel lies from the edge,
 * and `Coverage` turns that into an opacity. `Over` then blends the figure onto the result so far.
 * Distances are in pixels and negative inside a shape.
 */
#include "engine/render/Figure.h"

namespace QZ::Vorlund::Engine {

namespace {

float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    // The share of the way from `a` to `b` that lies level with the point: for (3, 4) against (0,
    // 0) to (10, 0) it is 0.3, and the distance is 4. Equal ends would divide by zero.
    const float along = a == b ? 0 : Dot(point - a, b - a) / SqrLength(b - a);
    return Distance(point, Lerp(a, b, along));
}

/// Negative inside a closed path.
float DistanceToPath(Vector2 point, const std::vector<Vector2>& path, bool closed) {
    // A path without segments, such as a stroke of one point, stays this far away.
    float nearest = Bitmap::LongestSide;
    bool inside = false;
    for (std::size_t i = closed ? 0 : 1; i < path.size(); ++i) {
        // In a closed path, index 0 pairs the last point with the first; an open one starts at 1
        // and skips that edge.
        const Vector2 a = path[(i ? i : path.size()) - 1], b = path[i];
        nearest = std::min(nearest, DistanceToSegment(point, a, b));
        // Counts the edges that a ray to the right crosses; an odd count means inside. Edges
        // wholly on one side of the ray are skipped, level ones included, so the `InverseLerp`
        // below never gets two equal heights.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        inside ^= point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y));
    }
    return closed && inside ? -nearest : nearest;
}

float SignedDistance(const Figure& figure, Vector2 point, Vector2 half) {
    if (figure.shape == FigureShape::Circle) {
        // Exact for a circle, an estimate for an ellipse: with halves of 10 and 5, the point (20,
        // 0) gives 5, though it is 10 away.
        return (Length(point / half) - 1) * std::min(half.x, half.y);
    }
    if (figure.shape == FigureShape::Rectangle) {
        // Measures to a rectangle shrunk by the radius, then takes the radius off again, which
        // rounds the corners. With halves of 10 and 5 and a radius of 2, the corner (10, 5) comes
        // out 0.83 outside.
        const Vector2 beyond = glm::abs(point) - half + figure.radius;
        return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
               figure.radius;
    }
    const bool closed = figure.shape == FigureShape::Polygon;
    return DistanceToPath(point, figure.points, closed) - figure.radius;
}

float Coverage(const Figure& figure, Vector2 point, Vector2 half) {
    if (figure.shape == FigureShape::Glow) return std::pow(Clamp01(1 - Length(point / half)), 2.f);
    float depth = -SignedDistance(figure, point, half);
    // The outline lies inward from the edge. At a thickness of 4, a depth of 2 stays 2, while a
    // depth of 5 becomes -1 and is left unpainted.
    if (figure.thickness > 0) depth = std::min(depth, figure.thickness - depth);
    // The fade starts half a pixel outside the edge and runs inward, so a pixel centred on the
    // edge is half covered at a softness of 1. The lower limit of 1 also prevents a division by
    // zero.
    return SmoothStep(0, 1, (depth + 0.5f) / std::max(figure.softness, 1.0f));
}

Color Over(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    // A clear pixel takes the colour too, so that filtering leaves no dark fringe.
    Color result = Lerp(below, top, alpha > 0 ? top.a / alpha : 1);
    result.a = alpha;
    return result;
}

}  // namespace

void Figure::Describe(TypeBuilder<Figure> type) {
    type.Shorthand("shape")
        .Field("shape", &Figure::shape)
        .Field("center", &Figure::center)
        .Field("size", &Figure::size)
        .Field("points", &Figure::points)
        .Field("radius", &Figure::radius)
        .Field("thickness", &Figure::thickness)
        .Field("softness", &Figure::softness)
        .Field("color", &Figure::color)
        .Field("shade", &Figure::shade)
        .Field("erase", &Figure::erase);
}

Bitmap Paint(Vector2Int size, const std::vector<Figure>& figures) {
    Bitmap bitmap(size);
    const Vector2 middle = Vector2(size) / 2.0f;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Color painted;
            for (const Figure& figure : figures) {
                const Vector2 half = figure.size == Vector2() ? middle : figure.size / 2.0f;
                // Takes the centre of the pixel: in a picture 4 wide, columns 0 to 3 lie at -1.5
                // to 1.5.
                const Vector2 point = Vector2(x, y) + 0.5f - middle - figure.center;
                Color paint = Lerp(figure.color, figure.color * figure.shade,
                                   InverseLerp(half.y, -half.y, point.y));
                paint.a *= Coverage(figure, point, half);
                if (figure.erase) {
                    // Only figures painted earlier are cut, and the figure's own alpha counts: at
                    // 0.5 it takes away half.
                    painted.a *= 1 - paint.a;
                } else {
                    painted = Over(paint, painted);
                }
            }
            bitmap.At(x, y) = Pixel::Of(painted);
        }
    }
    return bitmap;
}

}  // namespace QZ::Vorlund::Engine
