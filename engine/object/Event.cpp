#include "engine/object/Event.h"

#include <algorithm>

namespace QZ::Vorlund::Engine {

EventBase::EventBase(const EventBase& other) {
    *this = other;
}

EventBase& EventBase::operator=(const EventBase& other) {
    if (this == &other) return *this;
    Clear();
    if (other._list) {
        for (const DelegateBase& listener : other._list->listeners) Append(listener);
    }
    return *this;
}

std::size_t EventBase::Count() const {
    if (!_list) return 0;
    return std::count_if(_list->first, _list->last,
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
    List& list = Writable();
    // An event that is never raised must not collect the dead either.
    if (list.listeners.size() == list.listeners.capacity()) Tidy(&list);
    list.listeners.push_back(listener);
    Changed(list);
}

void EventBase::Append(void* receiver, const Tracked* target, std::uintptr_t word,
                       std::uintptr_t adjustment, DelegateBase::Thunk thunk) {
    const MethodBits method{word, adjustment};
    List* list = _list;
    if (!list || list->walkers > 0 || list->listeners.size() == list->listeners.capacity())
        [[unlikely]]
        return Append({receiver, target, method, thunk});
    list->listeners.emplace_back(receiver, target, method, thunk);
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
    if (!_list) return;
    for (const DelegateBase* at = _list->last; at != _list->first;) {
        if (!matches(*--at)) continue;
        if (at + 1 != _list->last || _list->walkers > 0) return EraseAt(at - _list->first);
        _list->last = at;
        return _list->listeners.pop_back();
    }
}

void EventBase::EraseAt(std::ptrdiff_t index) {
    List& list = Writable();
    list.listeners.erase(list.listeners.begin() + index);
    Changed(list);
}

EventBase::List& EventBase::Writable() {
    if (_list && _list->walkers == 0) return *_list;
    auto* fresh = new List;
    if (_list) {
        fresh->listeners.reserve(_list->listeners.size() + 1);
        fresh->listeners = _list->listeners;
        Clear();
    }
    return *(_list = fresh);
}

void EventBase::Tidy(List* list) {
    if (list->abandoned) {
        delete list;
        return;
    }
    list->untidy = false;
    std::erase_if(list->listeners, [](const DelegateBase& listener) { return !listener; });
    Changed(*list);
}

void EventBase::Changed(List& list) {
    list.first = list.listeners.data();
    list.last = list.first + list.listeners.size();
}

}  // namespace QZ::Vorlund::Engine
