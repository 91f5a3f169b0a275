/*
 * Builds the basic shapes as vertices with normals, and joins them into triangles. Round shapes
 * list an outline that `Lathe` sweeps about y, while boxes and faces place their vertices
 * directly. All of them leave the winding to `Surface::AddTriangle`, which also drops triangles
 * without area. The outlines rely on that: rings may shrink to a point at a pole, or lie on top of
 * each other.
 */
#include "engine/render/mesh/Primitives.h"

namespace QZ::Vorlund::Engine {

namespace {

/// A point of an outline that is turned about y: x is the distance from that axis.
struct Ring {
    Vector2 position;
    Vector2 normal;
};

/// Turns an outline for a width of `size.x`, then stretches the result to a depth of `size.z`.
Surface Lathe(const std::vector<Ring>& outline, Vector3 size, int sides) {
    Surface surface;
    const float depth = size.z / size.x;
    for (const Ring& ring : outline) {
        // The last vertex lies on the first but has u = 1 instead of 0, so that a texture closes
        // round the seam. 12 sides therefore make 13 vertices a ring.
        for (int side = 0; side <= sides; ++side) {
            const float turn = static_cast<float>(side) / sides;
            const float x = std::cos(turn * 2 * Pi), z = std::sin(turn * 2 * Pi);
            const auto last = static_cast<std::uint32_t>(surface.vertices.size());
            surface.vertices.push_back(
                {{x * ring.position.x, ring.position.y, z * ring.position.x * depth},
                 Normalized(Vector3(x * ring.normal.x, ring.normal.y, z * ring.normal.x / depth)),
                 {turn, ring.position.y / size.y + 0.5f}});
            if (side == 0 || &ring == &outline.front()) continue;
            // Joins this vertex and the one before it to the same two of the previous ring. With
            // 12 sides, vertex 14 gives the quad 14, 13, 0, 1.
            surface.AddQuad(last, last - 1, last - sides - 2, last - sides - 1);
        }
    }
    return surface;
}

// Angles are in degrees: 0 points away from the axis and 90 up. Both ends get a ring, so 6 steps
// add 7.
void AddArc(std::vector<Ring>& outline, Vector2 center, Vector2 radii, float from, float to,
            int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(from, to, static_cast<float>(step) / steps) * Deg2Rad;
        const Vector2 outwards(std::cos(angle), std::sin(angle));
        outline.push_back({center + outwards * radii, Normalized(outwards / radii)});
    }
}

}  // namespace

Surface Primitives::Box(Vector3 size, float bevel) {
    bevel = Clamp(bevel, 0, std::min({size.x, size.y, size.z}) / 2);
    Surface box;
    // Each corner has a vertex for each of its three faces. Its bits tell its side of x, y and z.
    const auto at = [](int corner, int axis) { return std::uint32_t(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 high(corner & 1, corner >> 1 & 1, corner >> 2), sign = high * 2.0f - 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const int across = axis == 0 ? 2 : 0, up = axis == 1 ? 2 : 1;
            Vertex& vertex = box.vertices.emplace_back();
            vertex.normal[axis] = sign[axis];
            // Reaches the full size along its own axis and stops short by `bevel` along the
            // others. In a box of size 2 with bevel 0.25, the x vertex of corner 7 is at (1, 0.75,
            // 0.75).
            vertex.position = sign * (size / 2.0f - bevel) + vertex.normal * bevel;
            vertex.uv = {high[across], high[up]};
            if (axis != 1) vertex.wallSize = {size[across], size.y};
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        // The small triangle that cuts off the corner; without a bevel it has no area and is
        // dropped.
        box.AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));
        for (int axis = 0; axis < 3; ++axis) {
            const int b = (axis + 1) % 3, c = (axis + 2) % 3, along = corner | 1 << axis;
            // Skips the far end of an edge, so that each of the 12 edges is bevelled once.
            if (along != corner)
                box.AddQuad(at(corner, b), at(corner, c), at(along, c), at(along, b));
            // Two corners pass for each axis, 0 and `1 << axis`: one for the low side and one for
            // the high.
            if (corner & ~(1 << axis)) continue;
            box.AddQuad(at(corner, axis), at(corner | 1 << b, axis),
                        at(corner | 1 << b | 1 << c, axis), at(corner | 1 << c, axis));
        }
    }
    return box;
}

Surface Primitives::Sphere(Vector3 size, int sides) {
    std::vector<Ring> outline;
    AddArc(outline, {}, Vector2(size) / 2.0f, -90, 90, std::max(sides / 2, 2));
    return Lathe(outline, size, sides);
}

Surface Primitives::Capsule(Vector3 size, int sides) {
    const Vector2 radii(size.x / 2, std::min(size.x, size.y) / 2);
    // Size (1, 2, 1) puts the caps' centres at y = -0.5 and 0.5, with the wall between them. When
    // the height is no more than the width, both centres meet at 0 and no wall is left.
    const Vector2 top(0, size.y / 2 - radii.y);
    std::vector<Ring> outline;
    AddArc(outline, -top, radii, -90, 0, std::max(sides / 4, 1));
    AddArc(outline, top, radii, 0, 90, std::max(sides / 4, 1));
    return Lathe(outline, size, sides);
}

Surface Primitives::Cylinder(Vector3 size, int sides, bool capped) {
    const float radius = size.x / 2, top = size.y / 2;
    std::vector<Ring> outline{{{radius, -top}, {1, 0}}, {{radius, top}, {1, 0}}};
    if (capped) {
        // The rim's rings are doubled, with normals along y for the caps and outwards for the
        // wall, which keeps the edge sharp.
        outline.insert(outline.begin(), {{{0, -top}, {0, -1}}, {{radius, -top}, {0, -1}}});
        outline.insert(outline.end(), {{{radius, top}, {0, 1}}, {{0, top}, {0, 1}}});
    }
    return Lathe(outline, size, sides);
}

Surface Primitives::Torus(Vector3 size, int sides) {
    std::vector<Ring> outline;
    // The tube's centre lies half a thickness inside the outer edge: size (4, 1, 4) gives 1.5, and
    // the radius of 0.5 reaches 2.
    AddArc(outline, {(size.x - size.y) / 2, 0}, Vector2(size.y / 2), 0, 360, 6);
    return Lathe(outline, size, sides);
}

Surface Primitives::Face(Vector3 size, Vector3 normal) {
    // A vertical normal needs another `up`, as its cross product with `Axis::Up` would be zero.
    const Vector3 up = normal.y == 0 ? Axis::Up : Axis::Forward, right = Cross(normal, up);
    Surface face;
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        face.vertices.push_back({(right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, normal, uv});
    }
    face.AddQuad(0, 1, 2, 3);
    return face;
}

}  // namespace QZ::Vorlund::Engine
