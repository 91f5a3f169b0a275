/*
 * Gives each supported container a table of plain functions, so that reflection code can measure,
 * clear, read and fill it without knowing its element type. Lists and maps hand back a slot to be
 * filled in place. Sets take a finished element and return null, because changing an element after
 * insertion would break the set. Containers are read by position, in the order they iterate.
 */
#pragma once

#include <vector>

#include "engine/object/OrderedMap.h"
#include "engine/object/OrderedSet.h"
#include "engine/reflect/TypeInfo.h"

namespace QZ::Vorlund::Engine {

namespace Reflection {

/// Has `operations` for the containers that a field can be.
template <class C>
struct Container {};

template <class C>
std::size_t SizeOf(const void* container) {
    return static_cast<const C*>(container)->size();
}

// The position is not checked. The iterator must support indexing and yield a real reference,
// since callers keep the address.
template <class C>
const auto& EntryOf(const void* container, std::size_t position) {
    return static_cast<const C*>(container)->begin()[position];
}

template <class T>
struct Container<std::vector<T>> {
    // Packed bits have no address, so that vector needs a specialization of its own.
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no elements to point to");
    using C = std::vector<T>;
    using Element = T;

    static constexpr ContainerOperations operations = {
        .size = &SizeOf<C>,
        .clear = [](void* list) { static_cast<C*>(list)->clear(); },
        .at = [](const void* list, std::size_t i) -> const void* { return &EntryOf<C>(list, i); },
        .insert = [](void* list, const void*) -> void* {
            // The slot must be filled before the next insertion, which may move the elements.
            return &static_cast<C*>(list)->emplace_back();
        }};
};

template <class T>
struct Container<OrderedSet<T>> {
    using C = OrderedSet<T>;
    using Element = T;

    static constexpr ContainerOperations operations = {
        .size = &SizeOf<C>,
        .clear = [](void* set) { static_cast<C*>(set)->Clear(); },
        .at = [](const void* set, std::size_t i) -> const void* { return &EntryOf<C>(set, i); },
        .insert = [](void* set, const void* item) -> void* {
            // The item is read as a T, so it must be a complete one and not null.
            static_cast<C*>(set)->Add(*static_cast<const T*>(item));
            return nullptr;
        },
        .isSet = true};
};

template <class K, class V>
struct Container<OrderedMap<K, V>> {
    using C = OrderedMap<K, V>;
    using Key = K;
    using Element = V;

    static constexpr ContainerOperations operations = {
        .size = &SizeOf<C>,
        .clear = [](void* map) { static_cast<C*>(map)->Clear(); },
        .at = [](const void* map, std::size_t i) -> const void* {
            return &EntryOf<C>(map, i).second;
        },
        .keyAt = [](const void* map, std::size_t i) -> const void* {
            // Lists and sets leave this function out, so its presence marks a map.
            return &EntryOf<C>(map, i).first;
        },
        .insert = [](void* map, const void* key) -> void* {
            // The key must not be null. The slot returned is the value that belongs to it.
            return &(*static_cast<C*>(map))[*static_cast<const K*>(key)];
        }};
};

}  // namespace Reflection

}  // namespace QZ::Vorlund::Engine
