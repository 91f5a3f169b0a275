#pragma once

#include "game/store/items/IInventory.h"
#include "vorlund-core/blackboards/GenericOverriders.h"

namespace QZ::Game {

class CD_ItemCountConfig;

/// The player's possessions: one object that the store and the graphs share through a variable.
class InventoryData : public Tracked, public IInventory {
public:
    static void Describe(TypeBuilder<InventoryData> type);

    std::string DisplayName() const override { return _displayName; }
    Event<std::string, int>& onItemAdded() override { return _onItemAdded; }
    Event<std::string, int>& onItemRemoved() override { return _onItemRemoved; }
    Event<std::string>& onKeyAdded() override { return _onKeyAdded; }
    Event<std::string>& onKeyRemoved() override { return _onKeyRemoved; }
    Event<>& onRemoveAll() override { return _onRemoveAll; }

    int GetItemCount(const std::string& itemKey) const override;
    int TotalItemCount() const override;
    int ItemKeyCount() const override { return static_cast<int>(_itemDictionary.size()); }
    bool ContainsKey(const std::string& key) const override {
        return _itemDictionary.Contains(key);
    }
    bool CanAddItem(const std::string&, int) const override { return true; }
    bool CanRemoveItem(const std::string& itemKey, int count) const override;
    std::vector<std::string> AvailableItemKeys() const override;

    int AddItem(const std::string& itemKey, int count) override;
    int RemoveItem(const std::string& itemKey, int count) override;
    void RemoveAll() override;
    void Initialize(const ItemCounts& defaultDictionary) override {
        _itemDictionary = defaultDictionary;
    }

    // None of these raises an event.
    void AddItemsFromConfig(const Ref<CD_ItemCountConfig>& config);
    void SetItemsFromConfig(const Ref<CD_ItemCountConfig>& config);
    /// Removes the keys, whatever the counts.
    void RemoveItemsByConfig(const Ref<CD_ItemCountConfig>& config);
    void EqualizeFromConfig(const Ref<CD_ItemCountConfig>& config);

    /// Follows `onItemAdded` and `onItemRemoved`, with the new count.
    Event<std::string, int> onItemChanged;

private:
    void ChangeCount(const std::string& key, long long change);

    ItemCounts _itemDictionary;
    bool _autoRemoveKeysOnZeroAmount = false;
    std::string _displayName;
    Event<std::string, int> _onItemAdded, _onItemRemoved;
    Event<std::string> _onKeyAdded, _onKeyRemoved;
    Event<> _onRemoveAll;
};

class InventoryDataCVK : public CustomVariableKey<Shared<InventoryData>> {};
/// The variable holds the overrider's own inventory, not a copy.
class InventoryDataVBO : public GenericSingularVBO<InventoryDataCVK> {};

}  // namespace QZ::Game
