#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

class IItemKey {
public:
    virtual ~IItemKey() = default;

    virtual std::string SaveID() const = 0;
    virtual std::string ItemCodeName() const = 0;
};

/// An item's identity by save id and code name. The keywords are only shown.
class ItemKey : public IItemKey {
public:
    ItemKey() = default;
    ItemKey(std::string saveID, std::string itemCodeName, std::string keywords = {})
        : _saveID(std::move(saveID)),
          _itemCodeName(std::move(itemCodeName)),
          _keywords(std::move(keywords)) {}

    std::string SaveID() const override { return _saveID; }
    void SetSaveID(std::string id) { _saveID = std::move(id); }
    std::string ItemCodeName() const override { return _itemCodeName; }
    void SetItemCodeName(std::string name) { _itemCodeName = std::move(name); }

    /// A key without a save id equals nothing here, and every other such key by `==`.
    bool Equals(const ItemKey& other) const {
        return !_saveID.empty() && _saveID == other._saveID && _itemCodeName == other._itemCodeName;
    }
    bool operator==(const ItemKey& other) const {
        return _saveID.empty() ? other._saveID.empty() : Equals(other);
    }
    std::size_t GetHashCode() const {
        const std::hash<std::string> hash;
        return hash(_saveID) * 31 + hash(_itemCodeName);
    }

    std::string ToString() const {
        return "[" + _saveID + "-" + _itemCodeName + "{" + _keywords + "}]";
    }
    void ShowTotal() const { Log::Info(ToString()); }

private:
    std::string _saveID, _itemCodeName, _keywords;
};

}  // namespace QZ::Game
