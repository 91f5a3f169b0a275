#pragma once

#include "vorlund-core/foundation/collections/Pair.h"

namespace QZ::Vorlund::Core {

namespace KDictionaryExtension {

bool NotContainsKey(const auto& dictionary, const auto& key) {
    return !dictionary.Contains(key);
}

template <class K, class V>
void Add(OrderedMap<K, V>& dictionary, const Pair<K, V>& pair) {
    dictionary.Add(pair.Key, pair.Value);
}
template <class K, class V>
bool TryAdd(OrderedMap<K, V>& dictionary, const Pair<K, V>& pair) {
    if (dictionary.Contains(pair.Key)) return false;
    Add(dictionary, pair);
    return true;
}

/// These two are for a dictionary whose values are lists or sets. No key is left with an empty one.
void AddOrCreate(auto& dictionary, const auto& key, const auto& value) {
    if constexpr (requires { dictionary[key].Add(value); }) {
        dictionary[key].Add(value);
    } else {
        dictionary[key].push_back(value);
    }
}
void DecreaseOrRemove(auto& dictionary, const auto& key, const auto& value) {
    auto* values = dictionary.Find(key);
    if (!values) return;
    if constexpr (requires { values->Remove(value); }) {
        values->Remove(value);
    } else if (const auto found = std::find(values->begin(), values->end(), value);
               found != values->end()) {
        values->erase(found);
    }
    if (values->empty()) dictionary.Remove(key);
}

/// Walks a copy, so the action may change the dictionary.
template <class K, class V>
void DoIfValue(const OrderedMap<K, V>& dictionary, auto predicate,
               const std::type_identity_t<Listener<K, V>>& action) {
    for (const auto& [key, value] : OrderedMap(dictionary)) {
        if (predicate(value) && action) action(key, value);
    }
}
template <class K, class V>
void RemoveWithValues(OrderedMap<K, V>& dictionary, auto predicate) {
    DoIfValue(dictionary, predicate, [&](const K& key, const V&) { dictionary.Remove(key); });
}

}  // namespace KDictionaryExtension

}  // namespace QZ::Vorlund::Core
