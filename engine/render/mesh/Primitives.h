#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    /// The width and height of the box's side that this vertex is on; zero elsewhere.
    Vector2 wallSize;
    Color color = Colors::White;
    /// 0 is lit; at 1 the colour shows as it is, whatever the light.
    float glow = 0;
};

/// Seen from outside, the corners of a triangle go clockwise.
struct Surface {
    /// Both put the corners in the order that their normals ask for.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void Append(const Surface& other, const Matrix4x4& placement);
    Bounds GetBounds() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Each is centred on the origin, and fills a box of `size`. Round ones turn about y.
namespace Primitives {

Surface Box(Vector3 size, float bevel);
Surface Sphere(Vector3 size, int sides);
Surface Capsule(Vector3 size, int sides);
Surface Cylinder(Vector3 size, int sides, bool capped);
/// `size.y` is the thickness of the tube.
Surface Torus(Vector3 size, int sides);
/// One side of a box, moved to the origin; `normal` is an axis.
Surface Face(Vector3 size, Vector3 normal);

}  // namespace Primitives

}  // namespace QZ::Vorlund::Engine
