#pragma once

#include "engine/render/MeshRenderer.h"

namespace QZ::Vorlund::Engine {

enum class EmitterKind { Sphere, Cone, Ring, Box };

/// Where particles are born, and which way they set off.
struct EmitterShape {
    static void Describe(TypeBuilder<EmitterShape> type);

    /// In world space, for an emitter at `transform`.
    Ray Pick(const Transform& transform, Random& random) const;

    EmitterKind kind = EmitterKind::Sphere;
    float radius = 0;
    /// Between a cone's axis, which is forward, and its side.
    float angle = 25;
    Vector3 size{1};
    /// While it is set, particles leave this renderer's surface instead.
    Ref<BaseMeshRenderer> renderer;
};

}  // namespace QZ::Vorlund::Engine
