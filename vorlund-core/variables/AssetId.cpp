/*
 * Reads an id from bare text through SetText, which marks it as given; a failed read leaves it
 * open to the default name.
 */
#include "vorlund-core/variables/AssetId.h"

namespace QZ::Vorlund::Core {

void AssetId::Describe(TypeBuilder<AssetId> type) {
    // Content writes the bare text.
    type.Field("_text", &AssetId::_text).Field("_isGiven", &AssetId::_isGiven).ReadWith(&Read);
}

void AssetId::Read(const Json& json, AssetId& id, ValueReader& reader) {
    std::string text;
    if (reader.Read(json, text)) id.SetText(std::move(text));
}

}  // namespace QZ::Vorlund::Core
