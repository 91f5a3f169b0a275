#pragma once

#include "engine/content/ValueReader.h"
#include "vorlund-core/foundation/storage/VSerialization.h"

namespace QZ::Vorlund::Core {

/// A set with the operations of set algebra. What is stored and copied is its field pair, the
/// same two fields that a described pair of the set would be; the owner calls `Serialize` before
/// that (`WhenStoring`) and `Deserialize` after it (`WhenLoaded`). In content, a list, which fills
/// both the set and the pair.
template <class T>
class SerializableHashSet {
public:
    using Set = OrderedSet<T>;

    static void Describe(TypeBuilder<SerializableHashSet> type) {
        type.Field("_serializedJson_set", &SerializableHashSet::_serializedJson_set)
            .Field("_serializedObject_set", &SerializableHashSet::_serializedObject_set)
            .ReadWith(&SerializableHashSet::ReadContent);
    }

    SerializableHashSet() { Serialize(); }

    void Serialize() {
        _serializedJson_set =
            ObjectSerializer::WritePair(TypeOf<Set>(), &_set, _serializedObject_set);
    }
    /// Throws a `SerializationError` for a pair that does not hold a set, which then stays as it
    /// was.
    void Deserialize() {
        ObjectSerializer::ReadPair(_serializedJson_set, _serializedObject_set, TypeOf<Set>(),
                                   &_set);
    }

    const Set& Items() const { return _set; }
    auto begin() const { return _set.begin(); }
    auto end() const { return _set.end(); }
    int Count() const { return static_cast<int>(_set.size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return _set.Contains(item); }
    bool Add(const T& item) { return _set.Add(item); }
    bool Remove(const T& item) { return _set.Remove(item); }
    void Clear() { _set.Clear(); }
    void CopyTo(std::vector<T>& array, std::size_t index) const {
        for (const T& item : _set) array.at(index++) = item;
    }

    void UnionWith(const Set& other) {
        for (const T& item : other) Add(item);
    }
    void ExceptWith(const Set& other) { _set = Filtered(other, false); }
    void IntersectWith(const Set& other) { _set = Filtered(other, true); }
    void SymmetricExceptWith(const Set& other) {
        const Set common = Filtered(other, true);
        UnionWith(other);
        ExceptWith(common);
    }
    bool Overlaps(const Set& other) const { return !Filtered(other, true).empty(); }
    bool IsSubsetOf(const Set& other) const { return Filtered(other, false).empty(); }
    bool IsSupersetOf(const Set& other) const {
        return Filtered(other, true).size() == other.size();
    }
    bool SetEquals(const Set& other) const { return IsSubsetOf(other) && IsSupersetOf(other); }
    bool IsProperSubsetOf(const Set& other) const {
        return IsSubsetOf(other) && !IsSupersetOf(other);
    }
    bool IsProperSupersetOf(const Set& other) const {
        return IsSupersetOf(other) && !IsSubsetOf(other);
    }

private:
    static void ReadContent(const Json& json, SerializableHashSet& set, ValueReader& reader) {
        if (json.IsObject()) return reader.ReadFields(json, set);
        reader.Read(json, set._set);
        set.Serialize();
    }

    Set Filtered(const Set& other, bool inOther) const {
        Set kept;
        for (const T& item : _set) {
            if (other.Contains(item) == inOther) kept.Add(item);
        }
        return kept;
    }

    /// Not stored: rebuilt from the pair.
    Set _set;
    std::string _serializedJson_set;
    ObjectList _serializedObject_set;
};

using StringSet = SerializableHashSet<std::string>;

}  // namespace QZ::Vorlund::Core
