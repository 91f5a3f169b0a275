#include "engine/object/Event.h"

#include <algorithm>
#include <memory>
#include <new>

namespace QZ::Vorlund::Engine {

namespace {
constexpr std::size_t LineSize = 64;
}  // namespace

EventBase::EventBase(const EventBase& other) {
    *this = other;
}

EventBase& EventBase::operator=(const EventBase& other) {
    if (this == &other) return *this;
    Clear();
    if (other._list) {
        for (const DelegateBase& listener : *other._list) Append(listener);
    }
    return *this;
}

std::size_t EventBase::Count() const {
    if (!_list) return 0;
    return std::count_if(_list->begin(), _list->end(),
                         [](const DelegateBase& listener) { return static_cast<bool>(listener); });
}

void EventBase::Clear() {
    List* list = std::exchange(_list, nullptr);
    if (!list) return;
    list->abandoned = list->untidy = true;
    if (list->walkers == 0) Tidy(list);
}

void EventBase::NoteDead(List* list) {
    list->untidy = true;
    if (list->walkers == 0) Tidy(list);
}

void EventBase::Append(const DelegateBase& listener) {
    if (!listener) return;
    List* list = &Writable();
    if (list->IsFull()) {
        // An event that is never raised must not collect the dead either.
        Tidy(list);
        if (list->IsFull()) {
            list = NewList(2 * list->capacity, list);
            Clear();
            _list = list;
        }
    }
    new (list->end()) DelegateBase(listener);
    ++list->count;
}

void EventBase::Append(void* receiver, const Tracked* target, std::uintptr_t word,
                       std::uintptr_t adjustment, DelegateBase::Thunk thunk) {
    const MethodBits method{word, adjustment};
    List* list = _list;
    if (!list || list->walkers > 0 || list->IsFull()) [[unlikely]]
        return Append({receiver, target, method, thunk});
    new (list->end()) DelegateBase(receiver, target, method, thunk);
    ++list->count;
}

void EventBase::Erase(const DelegateBase& listener) {
    EraseLast([&](const DelegateBase& other) { return other == listener; });
}

void EventBase::Erase(const void* receiver, MethodBits method) {
    EraseLast([=](const DelegateBase& other) { return other.Calls(receiver, method); });
}

template <class Test>
void EventBase::EraseLast(Test matches) {
    List* list = _list;
    if (!list) return;
    DelegateBase* const first = list->begin();
    DelegateBase* const last = list->end();
    for (DelegateBase* at = last; at != first;) {
        if (!matches(*--at)) continue;
        if (at + 1 != last || list->walkers > 0) return EraseAt(at - first);
        --list->count;
        return std::destroy_at(at);
    }
}

void EventBase::EraseAt(std::ptrdiff_t index) {
    List& list = Writable();
    std::move(list.begin() + index + 1, list.end(), list.begin() + index);
    --list.count;
    std::destroy_at(list.end());
}

EventBase::List& EventBase::Writable() {
    if (_list && _list->walkers == 0) return *_list;
    List* fresh = NewList(_list ? _list->count + 1 : 1, _list);
    Clear();
    return *(_list = fresh);
}

EventBase::List* EventBase::NewList(std::size_t capacity, const List* copied) {
    static_assert(sizeof(List) + sizeof(DelegateBase) == LineSize, "one listener fills a line");
    void* block =
        ::operator new (sizeof(List) + capacity * sizeof(DelegateBase), std::align_val_t{LineSize});
    auto* list = new (block) List;
    list->capacity = static_cast<std::uint32_t>(capacity);
    if (copied) {
        std::uninitialized_copy(copied->begin(), copied->end(), list->begin());
        list->count = copied->count;
    }
    return list;
}

void EventBase::Tidy(List* list) {
    if (list->abandoned) {
        std::destroy(list->begin(), list->end());
        list->~List();
        ::operator delete (list, std::align_val_t{LineSize});
        return;
    }
    list->untidy = false;
    DelegateBase* const end = list->end();
    DelegateBase* kept =
        std::remove_if(list->begin(), end, [](const DelegateBase& listener) { return !listener; });
    list->count = static_cast<std::uint32_t>(kept - list->begin());
    std::destroy(kept, end);
}

}  // namespace QZ::Vorlund::Engine
