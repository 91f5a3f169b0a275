/*
 * Turns lists of keywords into the key texts that inventories count by, and item count configs
 * into dictionaries with those texts as keys. A config asks each of its providers for `Key()`,
 * which builds the text at the first call and keeps it.
 */
#include "game/store/items/ItemAssets.h"

#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Game {

void ItemKeyProvider::Describe(TypeBuilder<ItemKeyProvider> type) {
    type.Base<DataAsset>()
        .Attribute(CreatableAsset{"Item/Key Provider/Item Key Provider", "ItemKP_"})
        .Field("_keywords", &ItemKeyProvider::_keywords)
        .Field("_generatedKey", &ItemKeyProvider::_generatedKey)
        .Method("Key", &ItemKeyProvider::Key);
}

std::string ItemKeyProvider::Key() const {
    // A kept text wins over the keywords, also when content has set `_generatedKey` itself. Empty
    // means not made yet, so a provider without keywords comes through here at each call.
    if (!_generatedKey.empty()) return _generatedKey;
    for (const KeywordInfo& keyword : _keywords) {
        // The comma depends on what is there already: "Type=Hat" goes in bare, and "Colour=Red"
        // then makes it "Type=Hat,Colour=Red".
        _generatedKey += (_generatedKey.empty() ? "" : ",") + keyword.ToString();
    }
    return _generatedKey;
}

void CD_ItemCountConfig::Describe(TypeBuilder<CD_ItemCountConfig> type) {
    type.Base<DataAsset>()
        .Attribute(CreatableAsset{"Item/Item Count Config", "ItemCountConfig_"})
        .Field("_dictionary", &CD_ItemCountConfig::_dictionary);
}

ItemCounts CD_ItemCountConfig::GetDictionary() const {
    ItemCounts counts;
    // `Add` throws on a repeated text, where assigning by key would let the later count silently
    // replace the earlier one.
    for (const auto& [provider, count] : _dictionary) counts.Add(provider->Key(), count);
    return counts;
}

void ItemKPToSVBPair::Describe(TypeBuilder<ItemKPToSVBPair> type) {
    type.Field("KeyProvider", &ItemKPToSVBPair::KeyProvider).Field("SVB", &ItemKPToSVBPair::SVB);
}

void ItemRepresentationList::Describe(TypeBuilder<ItemRepresentationList> type) {
    using Self = ItemRepresentationList;
    type.Base<DataAsset>()
        .Attribute(CreatableAsset{"Items/ItemRepresentationList", "ItemRepList_"})
        .Field("_pairs", &Self::_pairs)
        .Field("_expectedPrefixKeywords", &Self::_expectedPrefixKeywords)
        .Field("_keyLocation", &Self::_keyLocation)
        .Field("_svbLocation", &Self::_svbLocation)
        .Field("_keyDictionary", &Self::_keyDictionary)
        .Field("_svbDictionary", &Self::_svbDictionary);
}

}  // namespace QZ::Game
