#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace QZ::Vorlund::Engine {

struct Rect {
    bool operator==(const Rect&) const = default;
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 point) const;
    /// Has no area where the two do not overlap.
    Rect Intersection(const Rect& other) const;

    float x = 0, y = 0, width = 0, height = 0;
};

/// An axis-aligned box.
struct Bounds {
    static Bounds Between(Vector3 min, Vector3 max) {
        return {(min + max) / 2.f, (max - min) / 2.f};
    }

    bool operator==(const Bounds&) const = default;
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    Bounds Including(const Bounds& other) const;
    /// The box around this one after the transformation.
    Bounds Transformed(const Matrix4x4& matrix) const;

    Vector3 center;
    Vector3 extents;
};

struct Ray {
    bool operator==(const Ray&) const = default;
    Vector3 GetPoint(float distance) const { return origin + Normalized(direction) * distance; }

    Vector3 origin;
    Vector3 direction;
};

/// The points whose `SignedDistance` is zero.
struct Plane {
    float SignedDistance(Vector3 point) const { return Dot(normal, point) + offset; }
    /// How far along the ray the plane is; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;

    Vector3 normal;
    float offset = 0;
};

/// A set of the 32 layers.
struct LayerMask {
    bool operator==(const LayerMask&) const = default;
    bool Contains(int layer) const { return value >> layer & 1; }

    int value = 0;
};

inline constexpr LayerMask AllLayers{~0};

}  // namespace QZ::Vorlund::Engine
