#pragma once

#include "engine/render/mesh/Primitives.h"

namespace QZ::Vorlund::Engine {

class Mesh;

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Tube, Torus, Quad, Plane };

/// A placed, coloured shape of a mesh, or another mesh placed in it. See docs/services/render.md.
struct MeshPart {
    static void Describe(TypeBuilder<MeshPart> type);

    /// The shape, coloured but not yet placed.
    Surface Generate() const;
    /// Where each of its `count` copies goes, before any mirroring.
    Matrix4x4 Placement(int copy) const;

    MeshShape shape = MeshShape::Box;
    Ref<Mesh> mesh;
    Vector3 size{1};
    Vector3 position;
    Quaternion rotation;
    float bevel = 0;
    /// The width and depth of the top, as parts of the bottom's.
    Vector2 taper{1};
    int sides = 12;
    Color color = Colors::White;
    /// Multiplies the colour more and more towards the bottom.
    Color shade = Colors::White;
    float glow = 0;
    int slot = 0;
    std::string bone;
    int count = 1;
    Vector3 step;
    /// Adds the mirror image across x = 0: on `mirrorBone`, if that is given.
    bool mirror = false;
    std::string mirrorBone;
};

}  // namespace QZ::Vorlund::Engine
