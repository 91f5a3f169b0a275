/*
 * Grows a surface triangle by triangle and merges placed surfaces into one. The vertices must be
 * in the list, with their normals, before a triangle names them, because the normals decide its
 * winding.
 */
#include "engine/render/mesh/Primitives.h"

namespace QZ::Vorlund::Engine {

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &first = vertices[a], &second = vertices[b], &third = vertices[c];
    const Vector3 area = Cross(second.position - first.position, third.position - first.position);
    // The cross product is twice the triangle's area, so this drops areas below about 5e-9.
    if (SqrLength(area) < 1e-16f) return;
    if (Dot(area, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Surface::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The corners must follow the outline, since the quad is split from `a` to `c`. If two
    // neighbours coincide, one triangle remains.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Surface::Append(const Surface& other, const Matrix4x4& placement) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals square to the surface under uneven scaling; it needs a
    // placement that can be inverted.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vertex vertex : other.vertices) {
        vertex.position = placement * Vector4(vertex.position, 1);
        vertex.normal = Normalized(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    // Adding the triangles anew, instead of copying indices, corrects the winding that a mirroring
    // placement turns round.
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        const std::uint32_t* corner = &other.indices[i];
        AddTriangle(first + corner[0], first + corner[1], first + corner[2]);
    }
}

Bounds Surface::GetBounds() const {
    if (vertices.empty()) return {};
    Vector3 min = vertices[0].position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::Between(min, max);
}

}  // namespace QZ::Vorlund::Engine
