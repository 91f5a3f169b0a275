#pragma once

#include <initializer_list>

#include "engine/object/HashIndex.h"

namespace QZ::Vorlund::Engine {

/// A hash set that iterates in insertion order. A change invalidates iterators, so walk a copy of
/// `Items()` wherever a callback could change the set.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    const std::vector<T>& Items() const { return _items; }

    bool Contains(const T& item) const { return IndexOf(item) != HashIndex::None; }
    /// False when the item was held already.
    bool Add(const T& item) {
        if (Contains(item)) return false;
        _index.Append(std::hash<T>{}(item));
        _items.push_back(item);
        return true;
    }
    bool Remove(const T& item) {
        const std::size_t position = IndexOf(item);
        if (position == HashIndex::None) return false;
        _index.Erase(position);
        _items.erase(_items.begin() + position);
        return true;
    }
    void Clear() {
        _index.Clear();
        _items.clear();
    }

private:
    std::size_t IndexOf(const T& item) const {
        return _index.Find(std::hash<T>{}(item),
                           [&](std::size_t position) { return _items[position] == item; });
    }

    std::vector<T> _items;
    HashIndex _index;
};

}  // namespace QZ::Vorlund::Engine
