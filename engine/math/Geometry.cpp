/*
 * Answers overlap, containment and ray questions for the simple shapes, working from corners for
 * boxes and from signed distances for planes.
 */
#include "engine/math/Geometry.h"

#include <glm/common.hpp>

namespace QZ::Vorlund::Engine {

bool Rect::Contains(Vector2 point) const {
    // The far edges are excluded, so a point on the border of two adjoining rectangles belongs to
    // only one.
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    const Vector2 size = glm::max(glm::min(Max(), other.Max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

Bounds Bounds::Including(const Bounds& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Vector3 reach(0);
    // Each column is where an axis ends up, and absolute values add up the farthest corner.
    // Extents of 1 turned by 45 degrees about z reach 0.707 + 0.707 = 1.414 in x and y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return {matrix * Vector4(center, 1), reach};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    // Positive when the ray runs against the normal. From the other side both this and the signed
    // distance are negative, so the plane is hit from either side.
    const float approach = -Dot(normal, Normalized(ray.direction));
    if (glm::abs(approach) < 1e-6f) return {};
    const float distance = SignedDistance(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace QZ::Vorlund::Engine
