#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

template <class TKey, class TValue>
struct Pair {
    static void Describe(TypeBuilder<Pair> type) {
        type.Positional().Field("Key", &Pair::Key).Field("Value", &Pair::Value);
    }

    TKey Key{};
    TValue Value{};
};

using GameObjectStringPair = Pair<std::string, std::vector<Ref<GameObject>>>;

/// A list that several holders share, as a variable's value is.
template <class T>
using SharedList = Shared<std::vector<T>>;
template <class T>
using SharedSet = Shared<OrderedSet<T>>;

}  // namespace QZ::Vorlund::Core
