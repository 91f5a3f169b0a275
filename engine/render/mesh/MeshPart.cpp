/*
 * Turns the description of one part into geometry and into the matrix for each of its copies.
 * `Generate` makes the bare shape at its full size, then tapers and colours it vertex by vertex
 * according to height. It leaves out position, rotation and mirroring, so one generated surface
 * can serve all copies, each with its own `Placement`.
 */
#include "engine/render/mesh/MeshPart.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/Mesh.h"

namespace QZ::Vorlund::Engine {

namespace {

Surface Primitive(const MeshPart& part) {
    switch (part.shape) {
        case MeshShape::Sphere:
            return Primitives::Sphere(part.size, part.sides);
        case MeshShape::Capsule:
            return Primitives::Capsule(part.size, part.sides);
        case MeshShape::Cylinder:
            return Primitives::Cylinder(part.size, part.sides, true);
        case MeshShape::Tube:
            return Primitives::Cylinder(part.size, part.sides, false);
        case MeshShape::Torus:
            return Primitives::Torus(part.size, part.sides);
        case MeshShape::Quad:
            return Primitives::Face(part.size, Axis::Back);
        case MeshShape::Plane:
            return Primitives::Face(part.size, Axis::Up);
        default:
            return Primitives::Box(part.size, part.bevel);
    }
}

void Taper(Vertex& vertex, Vector2 taper, float height, float level) {
    // Never quite a point, where a cone's normals would be lost.
    const Vector2 scale = glm::max(Lerp(Vector2(1), taper, level), 0.001f);
    const Vector2 across(vertex.position.x, vertex.position.z);
    const Vector2 normal = Vector2(vertex.normal.x, vertex.normal.z) / scale;
    // The slope of the wall tilts the normal. With width 1, height 1 and taper 0, a bottom vertex
    // at x = 0.5 has a lean of -0.5, so its normal (1, 0, 0) becomes (1, 0.5, 0) before it is
    // normalized.
    const float lean = Dot(normal * across, (taper - 1.0f) / height);
    vertex.position *= Vector3(scale.x, 1, scale.y);
    vertex.normal = Normalized(Vector3(normal.x, vertex.normal.y - lean, normal.y));
}

}  // namespace

void MeshPart::Describe(TypeBuilder<MeshPart> type) {
    type.Shorthand("shape")
        .Field("shape", &MeshPart::shape)
        .Field("mesh", &MeshPart::mesh)
        .Field("size", &MeshPart::size)
        .Field("position", &MeshPart::position)
        .Field("rotation", &MeshPart::rotation)
        .Field("bevel", &MeshPart::bevel)
        .Field("taper", &MeshPart::taper)
        .Field("sides", &MeshPart::sides)
        .Field("color", &MeshPart::color)
        .Field("shade", &MeshPart::shade)
        .Field("glow", &MeshPart::glow)
        .Field("slot", &MeshPart::slot)
        .Field("bone", &MeshPart::bone)
        .Field("count", &MeshPart::count)
        .Field("step", &MeshPart::step)
        .Field("mirror", &MeshPart::mirror)
        .Field("mirrorBone", &MeshPart::mirrorBone);
}

Surface MeshPart::Generate() const {
    Surface surface = Primitive(*this);
    for (Vertex& vertex : surface.vertices) {
        // 0 at the bottom and 1 at the top: with a height of 2, y = 0.5 gives 0.75.
        const float level = vertex.position.y / size.y + 0.5f;
        Taper(vertex, taper, size.y, level);
        vertex.color = Lerp(color * shade, color, level);
        vertex.glow = glow;
    }
    return surface;
}

Matrix4x4 MeshPart::Placement(int copy) const {
    const Matrix4x4 moved = glm::translate(Matrix4x4(1), position + step * float(copy));
    // Scale acts first, then rotation, then the move, so `step` is not turned. A generated shape
    // already has its size, which would count twice here.
    return glm::scale(moved * glm::mat4_cast(rotation), mesh ? size : Vector3(1));
}

}  // namespace QZ::Vorlund::Engine
