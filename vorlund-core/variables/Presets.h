#pragma once

#include "vorlund-core/variables/VariableClasses.h"

namespace QZ::Vorlund::Core {

/// How a field holds the preset of a variable of type `T`, and how the variable gets it.
template <class T>
struct PresetOf {
    using Stored = T;

    /// A list, a curve or an event that content leaves out is an empty one, never none.
    static T Initial() {
        if constexpr (SharedType<T>) {
            if constexpr (std::is_default_constructible_v<typename T::Element>)
                return MakeShared<typename T::Element>();
        }
        return T{};
    }
    static Any ToValue(const T& stored) { return Any(stored); }
};

/// A set is given as a list, and each variable gets a new set of its items.
template <class T>
struct PresetOf<SharedSet<T>> {
    using Stored = std::vector<T>;

    static Stored Initial() { return {}; }
    static Any ToValue(const Stored& stored) {
        const SharedSet<T> set = MakeShared<OrderedSet<T>>();
        for (const T& item : stored) set->Add(item);
        return Any(set);
    }
};

void ReadKeyValueList(const Json& json, Type type, void* list, ValueReader& reader);

/// A read hook for a list of records whose two fields are a key and a value. Content can then write
/// `{"@keys/Health": 100}`, which an override merges into by key.
template <class Entry>
void ReadKeyValues(const Json& json, std::vector<Entry>& list, ValueReader& reader) {
    ReadKeyValueList(json, TypeOf<std::vector<Entry>>(), &list, reader);
}

}  // namespace QZ::Vorlund::Core
