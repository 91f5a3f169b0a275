#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

using ItemCounts = OrderedMap<std::string, int>;

/// Counts of items, by their key texts.
class IInventory {
public:
    virtual ~IInventory() = default;

    virtual std::string DisplayName() const = 0;
    /// These two carry the amount that came or went.
    virtual Event<std::string, int>& onItemAdded() = 0;
    virtual Event<std::string, int>& onItemRemoved() = 0;
    virtual Event<std::string>& onKeyAdded() = 0;
    virtual Event<std::string>& onKeyRemoved() = 0;
    virtual Event<>& onRemoveAll() = 0;

    virtual int GetItemCount(const std::string& itemKey) const = 0;
    virtual int TotalItemCount() const = 0;
    virtual int ItemKeyCount() const = 0;
    virtual bool ContainsKey(const std::string& key) const = 0;
    virtual bool CanAddItem(const std::string& itemKey, int count) const = 0;
    /// False for a key that is absent, whatever the count.
    virtual bool CanRemoveItem(const std::string& itemKey, int count) const = 0;

    /// Both return the amount. No more is removed than is held.
    virtual int AddItem(const std::string& itemKey, int count) = 0;
    virtual int RemoveItem(const std::string& itemKey, int count) = 0;
    /// Raises only `onRemoveAll`.
    virtual void RemoveAll() = 0;
    /// Replaces the contents, without events.
    virtual void Initialize(const ItemCounts& defaultDictionary) = 0;
    virtual std::vector<std::string> AvailableItemKeys() const = 0;
};

}  // namespace QZ::Game
