/*
 * Places a mesh's sections in the world, for drawing, for bounds and for picking points on the
 * surface. All three go through the virtual Placement, so SkinnedMeshRenderer moves each section
 * with its bone by overriding that one method. Its bones are looked up by name on first use and
 * then kept.
 */
#include "engine/render/MeshRenderer.h"

namespace QZ::Vorlund::Engine {

namespace {

// Searches depth first and tests the starting transform too. Where several share the name, the
// first one met wins.
Transform* FindBone(Transform& from, const std::string& name) {
    if (from.Name() == name) return &from;
    for (Transform* child = from.FirstChild(); child; child = child->NextSibling()) {
        if (Transform* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void BaseMeshRenderer::Describe(TypeBuilder<BaseMeshRenderer> type) {
    type.Base<Renderer>().Field("mesh", &BaseMeshRenderer::_mesh);
}

const std::vector<Mesh::Section>& BaseMeshRenderer::Sections() const {
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<Mesh::Section> none;
    return _mesh ? _mesh->Sections() : none;
}

Matrix4x4 BaseMeshRenderer::Placement(const Mesh::Section&) {
    return GetTransform()->LocalToWorldMatrix();
}

Bounds BaseMeshRenderer::GetBounds() {
    // Stays empty until the first section, so that no made-up starting box widens the result.
    std::optional<Bounds> all;
    for (const Mesh::Section& section : Sections()) {
        const Bounds placed = section.bounds.Transformed(Placement(section));
        all = all ? all->Including(placed) : placed;
    }
    return all.value_or(Bounds{GetTransform()->Position()});
}

Ray BaseMeshRenderer::RandomSurfacePoint(Random& random) {
    if (Sections().empty()) return {GetTransform()->Position(), Axis::Up};
    const Mesh::Section& section = Sections()[random.Range(0, int(Sections().size()))];
    const auto& [vertices, indices] = section.surface;
    if (indices.empty()) return {GetTransform()->Position(), Axis::Up};
    // Picks a whole triangle: 12 indices make 4 of them, and a pick of 2 starts at index 6.
    const std::uint32_t* corners = &indices[random.Range(0, int(indices.size()) / 3) * 3];
    const Vertex &a = vertices[corners[0]], &b = vertices[corners[1]], &c = vertices[corners[2]];
    const Vector3 onEdge = Lerp(b.position, c.position, random.Value());
    // The root spreads points evenly over the triangle. A quarter of its area lies within half the
    // way from a to the far edge, and a value of 0.25 gives just 0.5. Without the root, points
    // would crowd around a.
    const Vector3 point = Lerp(a.position, onEdge, std::sqrt(random.Value()));
    const Matrix4x4 placement = Placement(section);
    // The 1 lets the placement move the point, while the 0 keeps its translation out of the
    // normal.
    return {placement * Vector4(point, 1), Normalized(Vector3(placement * Vector4(a.normal, 0)))};
}

void BaseMeshRenderer::Submit(DrawList& list) {
    int number = 0;
    for (const Mesh::Section& section : Sections()) {
        list.AddMesh({.material = SharedMaterial(section.slot).Get(),
                      .tint = Tint(),
                      .mesh = _mesh.Get(),
                      .section = number++,
                      .placement = Placement(section),
                      .block = &PropertyBlock()});
    }
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer> type) {
    type.Base<BaseMeshRenderer>().Field("rootBone", &SkinnedMeshRenderer::_rootBone);
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::Bones() {
    // A filled list is never searched for again, so the root bone must be set before the first
    // use.
    if (!_bones.empty() || !GetMesh()) return _bones;
    for (const std::string& name : GetMesh()->BoneNames()) {
        // A name that is not found still adds an empty entry, which keeps the list in step with
        // the sections' bone numbers.
        _bones.emplace_back(FindBone(_rootBone ? *_rootBone : *GetTransform(), name));
    }
    return _bones;
}

Bounds SkinnedMeshRenderer::GetBounds() {
    if (!_localBounds) return BaseMeshRenderer::GetBounds();
    return _localBounds->Transformed(GetTransform()->LocalToWorldMatrix());
}

Bounds SkinnedMeshRenderer::LocalBounds() {
    return _localBounds.value_or(
        GetBounds().Transformed(glm::inverse(GetTransform()->LocalToWorldMatrix())));
}

Matrix4x4 SkinnedMeshRenderer::Placement(const Mesh::Section& section) {
    const std::vector<Ref<Transform>>& bones = Bones();
    // The range is tested before the entry is read. A section with no usable bone falls back to
    // this object's own transform.
    const bool bound = section.bone >= 0 && section.bone < std::ssize(bones) && bones[section.bone];
    return (bound ? bones[section.bone] : GetTransform())->LocalToWorldMatrix();
}

}  // namespace QZ::Vorlund::Engine
