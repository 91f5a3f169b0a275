#pragma once

#include "engine/render/Renderer.h"

namespace QZ::Vorlund::Engine {

/// What the renderers of rigid and of jointed meshes have in common.
class BaseMeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<BaseMeshRenderer> type);

    Ref<Mesh> GetMesh() const { return _mesh; }
    Bounds GetBounds() override;
    /// A point of the surface in world space, with the normal there as its direction.
    Ray RandomSurfacePoint(Random& random);
    void Submit(DrawList& list) override;

protected:
    virtual Matrix4x4 Placement(const Mesh::Section& section);

private:
    const std::vector<Mesh::Section>& Sections() const;

    Ref<Mesh> _mesh;
};

class MeshRenderer final : public BaseMeshRenderer {};

/// Shows a mesh whose parts move with the bones that they name.
class SkinnedMeshRenderer final : public BaseMeshRenderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer> type);

    /// In the order of the mesh's bone names. Unless they were set, they are found by those names
    /// from the root bone down, or else from this object down. A missing bone's parts stay put.
    const std::vector<Ref<Transform>>& Bones();
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }
    Ref<Transform> RootBone() const { return _rootBone; }
    void SetRootBone(const Ref<Transform>& rootBone) { _rootBone = rootBone; }

    Bounds GetBounds() override;
    /// In its object's space. They follow the bones until they are set.
    Bounds LocalBounds();
    void SetLocalBounds(Bounds bounds) { _localBounds = bounds; }

private:
    Matrix4x4 Placement(const Mesh::Section& section) override;

    Ref<Transform> _rootBone;
    std::vector<Ref<Transform>> _bones;
    std::optional<Bounds> _localBounds;
};

}  // namespace QZ::Vorlund::Engine
