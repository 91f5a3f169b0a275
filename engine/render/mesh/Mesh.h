#pragma once

#include "engine/render/mesh/MeshPart.h"

namespace QZ::Vorlund::Engine {

/// A model put together from generated shapes. It is built when first needed.
class Mesh final : public DataAsset {
public:
    /// All that has one material slot and moves with one bone. It is in that bone's own space.
    struct Section {
        static constexpr int NoBone = -1;

        int slot;
        /// Counts into `BoneNames`.
        int bone;
        Surface surface;
        Bounds bounds;
    };

    static void Describe(TypeBuilder<Mesh> type);

    const std::vector<Section>& Sections() { return Built()._sections; }
    /// In the order in which the parts first name them.
    const std::vector<std::string>& BoneNames() { return Built()._boneNames; }

private:
    void CheckContent(ValueReader& reader) override;
    bool Includes(const Mesh& other) const;
    Mesh& Built();
    void AddNested(const MeshPart& part);
    void Add(const MeshPart& part, const Surface& surface, int slot, const std::string& bone);
    Surface& SurfaceFor(int slot, const std::string& bone);

    std::vector<MeshPart> _parts;
    std::vector<Section> _sections;
    std::vector<std::string> _boneNames;
    bool _built = false;
};

}  // namespace QZ::Vorlund::Engine
