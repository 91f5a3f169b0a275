#pragma once

#include "vorlund-core/foundation/collections/KListExtension.h"

namespace QZ::Vorlund::Core {

template <class TKey, class TValue>
class KeySetPair;

/// Values filed under a group of keys, as content gives them.
template <class TKey, class TValue>
struct KeyListPair {
    static void Describe(TypeBuilder<KeyListPair> type) {
        type.Field("KeyList", &KeyListPair::KeyList).Field("ValueList", &KeyListPair::ValueList);
    }

    KeyListPair() = default;
    explicit KeyListPair(const KeySetPair<TKey, TValue>& pair) : KeyList(pair.KeySet().Items()) {
        *ValueList = *pair.ValueList();
    }

    std::vector<TKey> KeyList;
    SharedList<TValue> ValueList = MakeShared<std::vector<TValue>>();
};

template <class TKey, class TValue>
class IKeySetPair {
public:
    virtual ~IKeySetPair() = default;
    virtual const OrderedSet<TKey>& KeySet() const = 0;
    virtual void SetKeySet(OrderedSet<TKey> keys) = 0;
    virtual SharedList<TValue> ValueList() const = 0;
    virtual void SetValueList(SharedList<TValue> values) = 0;
};

template <class TKey, class TValue>
class KeySetPair : public IKeySetPair<TKey, TValue> {
public:
    KeySetPair() = default;
    KeySetPair(const KeyListPair<TKey, TValue>& pair, bool copyList)
        : _keySet(KListExtension::CreateSet(pair.KeyList)),
          _valueList(copyList ? MakeShared<std::vector<TValue>>(*pair.ValueList) : pair.ValueList) {
    }

    const OrderedSet<TKey>& KeySet() const override { return _keySet; }
    void SetKeySet(OrderedSet<TKey> keys) override { _keySet = std::move(keys); }
    SharedList<TValue> ValueList() const override { return _valueList; }
    void SetValueList(SharedList<TValue> values) override { _valueList = values; }

    OrderedSet<TKey> _keySet;
    SharedList<TValue> _valueList = MakeShared<std::vector<TValue>>();
};

namespace KKeySetPairUtility {

template <class K, class V>
std::vector<KeySetPair<K, V>> ConvertToKeySetPairList(const std::vector<KeyListPair<K, V>>& pairs) {
    std::vector<KeySetPair<K, V>> converted;
    for (const auto& pair : pairs) converted.emplace_back(pair, true);
    return converted;
}

/// The first pair with exactly these keys, whatever their order and repetitions.
template <class K, class V>
bool TryGetKeyGroupValues(const std::vector<KeySetPair<K, V>>& pairs, const std::vector<K>& keys,
                          SharedList<V>& values) {
    const OrderedSet<K> wanted = KListExtension::CreateSet(keys);
    const auto found = std::ranges::find_if(pairs, [&](const auto& pair) {
        return std::ranges::is_permutation(pair.KeySet(), wanted);
    });
    values = found == pairs.end() ? nullptr : found->ValueList();
    return found != pairs.end();
}

template <class K, class V>
bool ContainsKeySet(const std::vector<KeySetPair<K, V>>& pairs, const std::vector<K>& keys) {
    SharedList<V> values;
    return TryGetKeyGroupValues(pairs, keys, values);
}

}  // namespace KKeySetPairUtility

}  // namespace QZ::Vorlund::Core
