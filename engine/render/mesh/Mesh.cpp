/*
 * Builds a mesh's sections from its parts, which are generated shapes or other meshes.
 * CheckContent reports bad parts and breaks loops, and Built does the work once. Add places the
 * copies and mirror images, and SurfaceFor gathers geometry with the same slot and bone into one
 * section.
 */
#include "engine/render/mesh/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace QZ::Vorlund::Engine {

void Mesh::Describe(TypeBuilder<Mesh> type) {
    type.Base<DataAsset>().Field("parts", &Mesh::_parts);
}

void Mesh::CheckContent(ValueReader& reader) {
    for (const MeshPart& part : _parts) {
        if (std::min({part.size.x, part.size.y, part.size.z}) <= 0) {
            reader.Mistake("a part's size must be above 0 each way, also where it is flat");
        }
        if (part.sides < 3) reader.Mistake("a part needs 3 sides or more");
        if (part.slot < 0) reader.Mistake("a part's slot cannot be negative");
    }
    if (!Includes(*this)) return;
    reader.Mistake("the mesh is a part of itself");
    // Without parts the loop is broken; Includes, called on another mesh that leads here, could
    // otherwise follow it forever.
    _parts.clear();
}

bool Mesh::Includes(const Mesh& other) const {
    return std::ranges::any_of(_parts, [&](const MeshPart& part) {
        return part.mesh && (part.mesh == &other || part.mesh->Includes(other));
    });
}

Mesh& Mesh::Built() {
    // The flag is set before the work, so later calls return at once and do not pick up changed
    // parts.
    if (std::exchange(_built, true)) return *this;
    for (const MeshPart& part : _parts) {
        if (part.mesh) {
            AddNested(part);
        } else {
            Add(part, part.Generate(), part.slot, part.bone);
        }
    }
    // Several parts can add to one section, so bounds wait until all are in.
    for (Section& section : _sections) section.bounds = section.surface.GetBounds();
    return *this;
}

void Mesh::AddNested(const MeshPart& part) {
    // The section is taken by value, so tinting it leaves the nested mesh as it was.
    for (Section section : part.mesh->Sections()) {
        for (Vertex& vertex : section.surface.vertices) {
            vertex.color = vertex.color * part.color;
            vertex.glow += part.glow;
        }
        const bool hasBone = section.bone != Section::NoBone;
        // Slots shift by the part's own: 2 for the part and 1 inside give 3. A bone named inside
        // wins over the part's.
        Add(part, section.surface, part.slot + section.slot,
            hasBone ? part.mesh->BoneNames()[section.bone] : part.bone);
    }
}

void Mesh::Add(const MeshPart& part, const Surface& surface, int slot, const std::string& bone) {
    const Matrix4x4 mirror = glm::scale(Matrix4x4(1), {-1, 1, 1});
    for (int copy = 0; copy < part.count; ++copy) {
        SurfaceFor(slot, bone).Append(surface, part.Placement(copy));
        if (!part.mirror && part.mirrorBone.empty()) continue;
        // The mirror is applied after the placement, so it reflects across the mesh's own x = 0,
        // not the part's. With a count of 3 this makes six pieces.
        SurfaceFor(slot, part.mirrorBone.empty() ? bone : part.mirrorBone)
            .Append(surface, mirror * part.Placement(copy));
    }
}

Surface& Mesh::SurfaceFor(int slot, const std::string& bone) {
    int number = Section::NoBone;
    if (!bone.empty()) {
        // For an unknown name the search ends at the list's size, which is the index the name gets
        // when added.
        number = std::ranges::find(_boneNames, bone) - _boneNames.begin();
        if (number == std::ssize(_boneNames)) _boneNames.push_back(bone);
    }
    for (Section& section : _sections) {
        if (section.slot == slot && section.bone == number) return section.surface;
    }
    return _sections.emplace_back(Section{slot, number}).surface;
}

}  // namespace QZ::Vorlund::Engine
