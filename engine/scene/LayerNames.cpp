/*
 * Maps layer names to numbers through a list that each call builds anew from an optional settings
 * asset, so a lookup follows the asset as it stands.
 */
#include "engine/scene/LayerNames.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/ValueReader.h"
#include "engine/scene/World.h"

namespace QZ::Vorlund::Engine {

void LayerNames::Describe(TypeBuilder<LayerNames> type) {
    type.Base<DataAsset>().Field("_names", &LayerNames::_names);
}

std::vector<std::string> LayerNames::All() {
    std::vector<std::string> names{"Default"};
    if (const auto given = Service<ContentLibrary>().Find<LayerNames>("@settings/Layers")) {
        names.insert(names.end(), given->_names.begin(), given->_names.end());
    }
    // Cuts a longer list to the 32 valid numbers; the minimum keeps a shorter one from being
    // padded with empty names.
    names.resize(std::min<std::size_t>(names.size(), 32));
    return names;
}

int LayerNames::NumberOf(std::string_view name) {
    const std::vector<std::string> names = All();
    // If the asset names Water and Sky, Sky gives 2. Of two equal names, the lower number wins.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void LayerNames::Read(const Json& json, int& layer, ValueReader& reader) {
    const std::int64_t number = json.IsText() ? NumberOf(json.AsText()) : json.AsInteger();
    // An unknown name arrives here as -1. After a mistake, `layer` keeps the value it had.
    if (number >= 0 && number <= 31) {
        layer = static_cast<int>(number);
    } else if (json.IsText()) {
        reader.Unknown("layer", json.AsText(), All());
    } else {
        reader.Mistake("a layer is a name, or a number from 0 to 31");
    }
}

void LayerNames::CheckContent(ValueReader& reader) {
    if (_names.size() > 31) reader.Mistake("at most 31 layers can be named");
}

}  // namespace QZ::Vorlund::Engine
