/*
 * Goes through the level list and has the reader look up each entry as a scene, with the entry's
 * index in the place.
 */
#include "vorlund-weave/levels/LevelListConfig.h"

namespace QZ::Vorlund::Weave {

void LevelListConfig::CheckContent(ValueReader& reader) {
    for (std::size_t i = 0; i < _levelScenes.size(); ++i) {
        const auto place = reader.At(fmt::format("_levelScenes[{}]", i));
        reader.FindScene(_levelScenes[i]);
    }
}

}  // namespace QZ::Vorlund::Weave
