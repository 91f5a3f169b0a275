#pragma once

#include "vorlund-core/foundation/CreatableAsset.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// The scenes of the game's levels, in order.
class LevelListConfig : public DataAsset {
public:
    static void Describe(TypeBuilder<LevelListConfig> type) {
        type.Base<DataAsset>()
            .Attribute(CreatableAsset{"Config/Level List Config", "LevelList_"})
            .Field("_levelScenes", &LevelListConfig::_levelScenes);
    }

    int TotalLevelCount() const { return static_cast<int>(_levelScenes.size()); }
    /// Throws `std::out_of_range`.
    const std::string& GetLevel(int index) const { return _levelScenes.at(index); }
    /// For a run that plays other levels than the content lists, such as a replay's.
    void SetLevelScenes(std::vector<std::string> scenes) { _levelScenes = std::move(scenes); }

    /// Names each entry that is no scene, as a reference to nothing is named.
    void CheckContent(ValueReader& reader) override;

private:
    std::vector<std::string> _levelScenes;
};

}  // namespace QZ::Vorlund::Weave
