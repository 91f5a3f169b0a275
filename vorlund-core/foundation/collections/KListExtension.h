#pragma once

// Searching, walking and filtering. Lists and arrays are both `std::vector`.
#include "vorlund-core/foundation/collections/Pair.h"

namespace QZ::Vorlund::Core {

/// A loop body that may move the loop's index.
template <class... Ts>
using ForAction = Delegate<void(Ts..., int&)>;

namespace KListExtension {

template <class C>
using ElementOf = typename C::value_type;
/// May be empty, and is then skipped.
template <class C>
using Action = Listener<ElementOf<C>>;

bool NotContains(const auto& set, const auto& item) {
    return !set.Contains(item);
}
bool TryAdd(auto& set, const auto& item) {
    return set.Add(item);
}
bool TryRemove(auto& set, const auto& item) {
    return set.Remove(item);
}
bool ContainsAny(const auto& set, const auto& items) {
    return std::ranges::any_of(items, [&](const auto& item) { return set.Contains(item); });
}
bool ConditionExists(const auto& items, auto predicate) {
    return std::ranges::any_of(items, predicate);
}
bool ConditionNotExists(const auto& items, auto predicate) {
    return !ConditionExists(items, predicate);
}

template <class C>
bool TryFindFirstWith(const C& items, auto predicate, ElementOf<C>& element) {
    const auto found = std::ranges::find_if(items, predicate);
    element = found == items.end() ? ElementOf<C>() : *found;
    return found != items.end();
}
/// No list at all when nothing satisfies the predicate.
template <class C>
SharedList<ElementOf<C>> FindAllWith(const C& items, auto predicate) {
    const auto found = MakeShared<std::vector<ElementOf<C>>>();
    std::ranges::copy_if(items, std::back_inserter(*found), predicate);
    return found->empty() ? nullptr : found;
}

template <class C>
OrderedSet<ElementOf<C>> CreateSet(const C& items) {
    OrderedSet<ElementOf<C>> set;
    for (const auto& item : items) set.Add(item);
    return set;
}
auto CreateList(const auto& set) {
    return set.Items();
}
auto CreateArray(const auto& set) {
    return set.Items();
}
/// `holder` is a scene object or a component.
template <class T>
bool TryGetAndAdd(std::vector<Ref<T>>& items, const auto& holder) {
    const Ref<T> component = holder->template GetComponent<T>();
    if (component) items.push_back(component);
    return static_cast<bool>(component);
}

/// Walks a copy, so the action may change the collection.
template <class C>
const C& DoForeachIf(const C& items, const Action<C>& action, auto predicate) {
    for (const auto& item : C(items)) {
        if (predicate(item) && action) action(item);
    }
    return items;
}
template <class C>
const C& DoForeach(const C& items, const Action<C>& action) {
    return DoForeachIf(items, action, [](const auto&) { return true; });
}
void DoFor(int count, auto action) {
    for (int i = 0; i < count; ++i) action(i);
}
template <class T>
void DoFor(std::vector<T>& list, const std::type_identity_t<ForAction<T>>& action) {
    for (int i = 0; i < std::ssize(list); ++i) action(T(list.at(i)), i);
}
/// Pairs each element of `depend` with one of `loop`, which is cycled.
void DoDependentLoopAction(auto& loop, auto& depend, auto action) {
    for (int i = 0; i < std::ssize(depend); ++i) {
        const int j = loop.empty() ? 0 : i % std::ssize(loop);
        action(loop.at(j), depend[i], j, i, loop, depend);
    }
}

/// The action is to remove the element; one that it leaves is passed over.
template <class C>
C& IterateRemovalDo(C& list, auto predicate, const Action<C>& action) {
    for (std::size_t i = 0; i < list.size();) {
        const std::size_t before = list.size();
        if (const ElementOf<C> item = list[i]; predicate(item) && action) action(item);
        i += list.size() >= before;
    }
    return list;
}
template <class C>
void DoAndRemoveIf(C& list, auto doAction, auto removeAction, auto predicate) {
    // The element that takes a removed one's place is looked at next.
    for (std::size_t i = 0; i < list.size();) {
        const ElementOf<C> item = list[i];
        doAction(item);
        if (!predicate(item)) {
            ++i;
            continue;
        }
        removeAction(item);
        if (i < list.size()) list.erase(list.begin() + i);
    }
}
template <class C>
void RemoveIfAndDo(C& list, auto condition, const Action<C>& action) {
    DoAndRemoveIf(
        list, [](const auto&) {}, [&](const auto& item) { action ? action(item) : void(); },
        condition);
}
template <class C>
C& RemoveIf(C& list, auto predicate) {
    RemoveIfAndDo(list, predicate, {});
    return list;
}
template <class C>
void DoAndRemove(C& list, const Action<C>& action) {
    RemoveIfAndDo(
        list, [](const auto&) { return true; }, action);
}

}  // namespace KListExtension

}  // namespace QZ::Vorlund::Core
