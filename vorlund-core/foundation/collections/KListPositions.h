#pragma once

// Positions, copies and conversions. What needs an element throws `std::out_of_range` without one.
#include "vorlund-core/foundation/collections/KListExtension.h"

namespace QZ::Vorlund::Core {

namespace KListExtension {

int LastIndex(const auto& items) {
    return static_cast<int>(items.size()) - 1;
}
auto Latest(const auto& list) {
    return list.at(list.size() - 1);
}
auto GetLatest(const auto& array) {
    return Latest(array);
}
auto SetLatest(auto& array, const auto& item) {
    return array.at(array.size() - 1) = item;
}
void RemoveLatest(auto& list) {
    Latest(list);
    list.pop_back();
}
int RandomIndex(const auto& list) {
    return WorldRandom().Range(0, static_cast<int>(list.size()));
}
auto GetRandom(const auto& list) {
    return list.at(RandomIndex(list));
}
void RandomizeListOrder(auto& list, int iterations) {
    for (int i = 0; i < iterations && !list.empty(); ++i) {
        const int first = RandomIndex(list);
        std::swap(list[first], list[RandomIndex(list)]);
    }
}
/// Puts that many default elements in front.
template <class T>
void Move(std::vector<T>& list, int count) {
    if (count < 0) throw std::out_of_range("A list cannot move backwards");
    list.insert(list.begin(), count, T());
}

template <class T>
std::vector<T> ArrayAddRange(std::vector<T> array, const auto& items) {
    array.insert(array.end(), items.begin(), items.end());
    return array;
}
template <class T>
std::vector<T> ArrayAdd(std::vector<T> array, const std::vector<T>& items) {
    return ArrayAddRange(std::move(array), items);
}
template <class T>
std::vector<T> ArrayAdd(std::vector<T> array, const std::type_identity_t<T>& item) {
    array.push_back(item);
    return array;
}
auto ArrayRemoveAt(auto array, int index) {
    if (index < 0 || index >= std::ssize(array)) throw std::out_of_range("No such element");
    array.erase(array.begin() + index);
    return array;
}
auto ArrayRemoveIf(auto array, auto predicate) {
    std::erase_if(array, predicate);
    return array;
}
auto ArrayRemoveMultiple(auto array, const auto& item) {
    std::erase(array, item);
    return array;
}
/// Without the last equal element; unchanged when there is none.
auto ArrayRemoveSingle(auto array, const auto& item) {
    const auto found = std::find(array.rbegin(), array.rend(), item);
    if (found != array.rend()) array.erase(found.base() - 1);
    return array;
}

auto GetCollectionAs(const auto& items, auto converter) {
    std::vector<decltype(converter(*items.begin()))> converted;
    for (const auto& item : items) converted.push_back(converter(item));
    return converted;
}
/// References that are no `TTo` become empty ones.
template <class TTo>
auto CastToArray(const auto& items) {
    return GetCollectionAs(items, [](const auto& item) { return item.template As<TTo>(); });
}
template <class TTo>
auto CastToCollection(const auto& items) {
    return CastToArray<TTo>(items);
}
/// Throws an `InvalidCastError` for a key or a value of another type.
template <class TKeyOut, class TValueOut>
OrderedMap<TKeyOut, TValueOut> GetDictionaryAs(const auto& dictionary) {
    OrderedMap<TKeyOut, TValueOut> converted;
    for (const auto& [key, value] : dictionary) {
        converted.Add(Any(key).template As<TKeyOut>(), Any(value).template As<TValueOut>());
    }
    return converted;
}

}  // namespace KListExtension

namespace TempListExtension {

template <class TTo>
SharedList<Ref<TTo>> GetOrAssignIfNullFrom(const SharedList<Ref<TTo>>& target, const auto& source) {
    return target ? target
                  : MakeShared<std::vector<Ref<TTo>>>(KListExtension::CastToArray<TTo>(source));
}

}  // namespace TempListExtension

}  // namespace QZ::Vorlund::Core
