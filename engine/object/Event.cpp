#include "engine/object/Event.h"

#include <algorithm>
#include <memory>
#include <new>

namespace QZ::Vorlund::Engine {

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

void EventBase::Append(const DelegateBase& listener) {
    if (!listener) return;
    List* list = &Writable();
    if (list->last == list->limit) {
        // An event that is never raised must not collect the dead either.
        Tidy(list);
        if (list->last == list->limit) {
            list = NewList(2 * (list->limit - list->begin()), list);
            Clear();
            _list = list;
        }
    }
    new (list->last) DelegateBase(listener);
    ++list->last;
}

void EventBase::Append(void* receiver, const Tracked* target, std::uintptr_t word,
                       std::uintptr_t adjustment, DelegateBase::Thunk thunk) {
    const MethodBits method{word, adjustment};
    List* list = _list;
    if (!list || list->walkers > 0 || list->last == list->limit) [[unlikely]]
        return Append({receiver, target, method, thunk});
    new (list->last) DelegateBase(receiver, target, method, thunk);
    ++list->last;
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
    DelegateBase* const last = list->last;
    for (DelegateBase* at = last; at != first;) {
        if (!matches(*--at)) continue;
        if (at + 1 != last || list->walkers > 0) return EraseAt(at - first);
        list->last = at;
        return std::destroy_at(at);
    }
}

void EventBase::EraseAt(std::ptrdiff_t index) {
    List& list = Writable();
    std::move(list.begin() + index + 1, list.last, list.begin() + index);
    std::destroy_at(--list.last);
}

EventBase::List& EventBase::Writable() {
    if (_list && _list->walkers == 0) return *_list;
    List* fresh = NewList(_list ? _list->last - _list->begin() + 1 : 1, _list);
    Clear();
    return *(_list = fresh);
}

EventBase::List* EventBase::NewList(std::size_t capacity, const List* copied) {
    static_assert(sizeof(List) % alignof(DelegateBase) == 0, "the listeners follow the header");
    void* block = ::operator new(sizeof(List) + capacity * sizeof(DelegateBase));
    auto* list = new (block) List;
    list->limit = list->begin() + capacity;
    list->last = copied ? std::uninitialized_copy(copied->begin(), copied->end(), list->begin())
                        : list->begin();
    return list;
}

void EventBase::Tidy(List* list) {
    if (list->abandoned) {
        std::destroy(list->begin(), list->end());
        list->~List();
        ::operator delete(list);
        return;
    }
    list->untidy = false;
    DelegateBase* kept = std::remove_if(list->begin(), list->last,
                                        [](const DelegateBase& listener) { return !listener; });
    std::destroy(kept, std::exchange(list->last, kept));
}

}  // namespace QZ::Vorlund::Engine
