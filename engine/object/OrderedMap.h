#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/object/HashIndex.h"

namespace QZ::Vorlund::Engine {

/// A hash map that iterates in insertion order. A change invalidates iterators and pointers into
/// it, so walk a copy wherever a callback could change the map.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool Contains(const K& key) const { return IndexOf(key) != HashIndex::None; }
    /// Null when the key is not held.
    const V* Find(const K& key) const {
        const std::size_t position = IndexOf(key);
        return position == HashIndex::None ? nullptr : &_entries[position].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    /// Throws a `KeyNotFoundError` when the key is not held.
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw KeyNotFoundError("The map has no key" + Quoted(key));
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    /// Adds a default value when the key is not held.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : Append(key, V());
    }
    /// Throws `std::invalid_argument` when the key is held already.
    V& Add(const K& key, V value) {
        if (Contains(key)) throw std::invalid_argument("The map already has the key" + Quoted(key));
        return Append(key, std::move(value));
    }
    bool Remove(const K& key) {
        const std::size_t position = IndexOf(key);
        if (position == HashIndex::None) return false;
        _index.Erase(position);
        _entries.erase(_entries.begin() + position);
        return true;
    }
    void Clear() {
        _index.Clear();
        _entries.clear();
    }

private:
    std::size_t IndexOf(const K& key) const {
        return _index.Find(std::hash<K>{}(key),
                           [&](std::size_t position) { return _entries[position].first == key; });
    }
    V& Append(const K& key, V value) {
        _index.Append(std::hash<K>{}(key));
        return _entries.emplace_back(key, std::move(value)).second;
    }
    static std::string Quoted(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) return " \"" + key + "\"";
        if constexpr (RefType<K>) return key ? " " + key.Target()->LogLabel() : " null";
        return " given";
    }

    std::vector<Entry> _entries;
    HashIndex _index;
};

}  // namespace QZ::Vorlund::Engine
