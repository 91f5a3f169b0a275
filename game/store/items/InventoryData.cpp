/*
 * Keeps a count for each item key and tells listeners when single additions and removals change
 * it. `AddItem` and `RemoveItem` go through `ChangeCount`, which stops at the limits of an int,
 * and raise their item events once the new count is in place. The methods that take a config work
 * on the same dictionary silently. Whether a key outlives its last item depends on
 * `_autoRemoveKeysOnZeroAmount`, which `RemoveItem` and `RemoveAll` read.
 */
#include "game/store/items/InventoryData.h"

#include <climits>

#include "game/store/items/ItemAssets.h"

namespace QZ::Game {

namespace {

// One might expect a count to grow or shrink by whatever is asked. Past the limits of an int it
// would wrap around, and a full purse would turn into a debt, so counts stop at the limits.
int Saturated(long long count) {
    return static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX));
}

}  // namespace

void InventoryData::Describe(TypeBuilder<InventoryData> type) {
    type.Implements<IInventory>()
        .FieldPair("_itemDictionary", &InventoryData::_itemDictionary)
        .Field("_autoRemoveKeysOnZeroAmount", &InventoryData::_autoRemoveKeysOnZeroAmount)
        .Field("_displayName", &InventoryData::_displayName)
        .Method("GetItemCount", &InventoryData::GetItemCount)
        .Method("AddItem", &InventoryData::AddItem)
        .Method("RemoveItem", &InventoryData::RemoveItem)
        .Method("RemoveAll", &InventoryData::RemoveAll)
        .Method("AddItemsFromConfig", &InventoryData::AddItemsFromConfig)
        .Method("SetItemsFromConfig", &InventoryData::SetItemsFromConfig)
        .Method("RemoveItemsByConfig", &InventoryData::RemoveItemsByConfig)
        .Method("EqualizeFromConfig", &InventoryData::EqualizeFromConfig);
}

int InventoryData::GetItemCount(const std::string& itemKey) const {
    const int* count = _itemDictionary.Find(itemKey);
    return count ? *count : 0;
}

int InventoryData::TotalItemCount() const {
    long long total = 0;
    // The sum is wider than an int, so two counts of INT_MAX add up without wrapping and come back
    // as INT_MAX.
    for (const auto& [key, count] : _itemDictionary) total += count;
    return Saturated(total);
}

bool InventoryData::CanRemoveItem(const std::string& itemKey, int count) const {
    // An absent key counts as 0, so without the first test it would pass a request for 0.
    return ContainsKey(itemKey) && GetItemCount(itemKey) >= count;
}

std::vector<std::string> InventoryData::AvailableItemKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, count] : _itemDictionary) keys.push_back(key);
    return keys;
}

int InventoryData::AddItem(const std::string& itemKey, int count) {
    if (!ContainsKey(itemKey)) {
        // The key goes in with 0 first, so a listener of `onKeyAdded` finds it present but still
        // empty.
        _itemDictionary.Add(itemKey, 0);
        _onKeyAdded.Raise(itemKey);
    }
    ChangeCount(itemKey, count);
    _onItemAdded.Raise(itemKey, count);
    onItemChanged.Raise(itemKey, GetItemCount(itemKey));
    return count;
}

int InventoryData::RemoveItem(const std::string& itemKey, int count) {
    if (!ContainsKey(itemKey)) {
        Log::Info("Key no longer exists");
        return 0;
    }
    // With 3 held and 5 asked for, 3 are taken, and the event and the return value say 3.
    count = std::min(count, GetItemCount(itemKey));
    // Widened before the minus, because the negative of INT_MIN does not fit an int.
    ChangeCount(itemKey, -static_cast<long long>(count));
    _onItemRemoved.Raise(itemKey, count);
    onItemChanged.Raise(itemKey, GetItemCount(itemKey));
    // The count is read again because a listener of the events above may have changed it.
    // `onKeyRemoved` follows only when this call itself took the key out.
    if (_autoRemoveKeysOnZeroAmount && GetItemCount(itemKey) == 0 &&
        _itemDictionary.Remove(itemKey)) {
        _onKeyRemoved.Raise(itemKey);
    }
    return count;
}

void InventoryData::RemoveAll() {
    for (auto& [key, count] : _itemDictionary) count = 0;
    // Without the flag the keys stay, with counts of 0.
    if (_autoRemoveKeysOnZeroAmount) _itemDictionary.Clear();
    _onRemoveAll.Raise();
}

// Take an inventory of 2 A and 1 B, and a config of 5 B. Adding gives 2 A and 6 B, setting gives 2
// A and 5 B, removing leaves 2 A, and equalizing leaves 5 B alone. `GetDictionary` builds its
// result before the loop starts, so a config that throws leaves the counts as they were.
void InventoryData::AddItemsFromConfig(const Ref<CD_ItemCountConfig>& config) {
    for (const auto& [key, count] : config->GetDictionary()) ChangeCount(key, count);
}

void InventoryData::SetItemsFromConfig(const Ref<CD_ItemCountConfig>& config) {
    for (const auto& [key, count] : config->GetDictionary()) _itemDictionary[key] = count;
}

void InventoryData::RemoveItemsByConfig(const Ref<CD_ItemCountConfig>& config) {
    for (const auto& [key, count] : config->GetDictionary()) _itemDictionary.Remove(key);
}

void InventoryData::EqualizeFromConfig(const Ref<CD_ItemCountConfig>& config) {
    Initialize(config->GetDictionary());
}

void InventoryData::ChangeCount(const std::string& key, long long change) {
    int& count = _itemDictionary[key];
    // The addition is done in long long, so INT_MAX plus 1 reaches the clamp as a larger number
    // and not as a wrapped one.
    count = Saturated(count + change);
}

}  // namespace QZ::Game
