#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Every collider is a box with a skin around it: a plain box has no skin, a sphere is the skin
/// around a point, and a capsule is the skin around a line along y.
struct Shape {
    /// Where a cast first touches a shape.
    struct Impact {
        float distance;
        Vector3 normal;
    };

    /// Where two shapes come nearest. The normal leads from the second to the first.
    struct Gap {
        float width;
        Vector3 point;
        Vector3 normal;
    };

    Bounds GetBounds() const;
    /// The same shape as seen from an unscaled frame.
    Shape RelativeTo(Vector3 position, Quaternion orientation) const;
    /// Equal but for rounding.
    bool Resembles(const Shape& other) const;
    Vector3 NearestCorePoint(Vector3 point) const;

    /// Moves a ball along a unit direction. A ball that starts in touch meets nothing.
    std::optional<Impact> Cast(const Ray& ray, float ballRadius, float maxDistance) const;
    /// The gap to the other shape, when it is at most `widest`.
    std::optional<Gap> Touch(const Shape& other, float widest) const;

    Vector3 center;
    Quaternion rotation;
    /// Half the size of the core.
    Vector3 extents;
    float radius = 0;
};

}  // namespace QZ::Vorlund::Engine
