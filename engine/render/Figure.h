#pragma once

#include "engine/render/Bitmap.h"

namespace QZ::Vorlund::Engine {

enum class FigureShape { Rectangle, Circle, Polygon, Stroke, Glow };

/// A flat shape in a generated picture. Lengths are pixels, from the picture's centre, y up.
struct Figure {
    static void Describe(TypeBuilder<Figure> type);

    FigureShape shape = FigureShape::Rectangle;
    Vector2 center;
    /// Zero fills the picture.
    Vector2 size;
    /// The corners of a polygon, or the course of a stroke.
    std::vector<Vector2> points;
    /// Rounds a rectangle's corners; a polygon or a stroke grows by it.
    float radius = 0;
    /// Above zero, only an outline this wide is painted: a circle becomes a ring.
    float thickness = 0;
    /// The width of the fade at the edge.
    float softness = 1;
    Color color = Colors::White;
    /// Multiplies the colour more and more towards the bottom.
    Color shade = Colors::White;
    /// Cuts the shape out of what has been painted.
    bool erase = false;
};

/// Paints the figures, each over those before it, on a clear ground.
Bitmap Paint(Vector2Int size, const std::vector<Figure>& figures);

}  // namespace QZ::Vorlund::Engine
