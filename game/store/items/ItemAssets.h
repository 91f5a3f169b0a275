#pragma once

// The assets that name items, count them and describe them.
#include "game/store/items/IInventory.h"
#include "vorlund-core/blackboards/VariableBlackboard.h"
#include "vorlund-core/foundation/assets/CollectionAssets.h"
#include "vorlund-core/foundation/assets/ProcessIterator.h"
#include "vorlund-core/variables/KeywordInfo.h"

namespace QZ::Game {

/// Makes an item's key text from keywords: "Type=Hat,Colour=Red".
class ItemKeyProvider : public KeyProviderAsset<std::string> {
public:
    static void Describe(TypeBuilder<ItemKeyProvider> type);

    std::string Key() const override;
    /// Refused with an error: saves hold the key text, so it never changes while the game runs.
    void SetKeywords(const std::vector<KeywordInfo>&) { Log::Error("Never do that!", this); }

private:
    std::vector<KeywordInfo> _keywords;
    mutable std::string _generatedKey;
};

class CD_ItemCountConfig : public DataAsset {
public:
    static void Describe(TypeBuilder<CD_ItemCountConfig> type);

    /// Throws `std::invalid_argument` when two providers give the same text.
    ItemCounts GetDictionary() const;

private:
    OrderedMap<Ref<ItemKeyProvider>, int> _dictionary;
};

/// An item, and its own variables: price, icon and card template.
struct ItemKPToSVBPair {
    static void Describe(TypeBuilder<ItemKPToSVBPair> type);

    Ref<ItemKeyProvider> KeyProvider;
    Ref<ScriptableVariableBlackboard> SVB;
};

/// What a store offers.
class ItemRepresentationList : public DataAsset, public IIteratedProcess {
public:
    static void Describe(TypeBuilder<ItemRepresentationList> type);

    const std::vector<ItemKPToSVBPair>& Pairs() const { return _pairs; }
    /// Filling the list is for editing tools: in play these do nothing.
    void FillList() {}
    void OnIteratedProcess() override { FillList(); }

private:
    std::vector<ItemKPToSVBPair> _pairs;
    std::vector<Ref<GenericKey>> _expectedPrefixKeywords;
    std::string _keyLocation, _svbLocation;
    OrderedMap<std::string, Ref<ItemKeyProvider>> _keyDictionary;
    OrderedMap<std::string, Ref<ScriptableVariableBlackboard>> _svbDictionary;
};

}  // namespace QZ::Game
