#pragma once

#include "engine/object/Delegate.h"

namespace QZ::Vorlund::Engine {

/// The listener list behind every `Event`.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other);
    EventBase& operator=(const EventBase& other);
    ~EventBase() {
        if (_list) Clear();
    }

    /// How many listeners would hear a raise.
    std::size_t Count() const;
    bool HasListeners() const {
        return _list && _list->count > 0 && (*_list->begin() || Count() > 0);
    }
    void Clear();

protected:
    using MethodBits = DelegateBase::MethodBits;

    /// A raise walks the list in place; a change during a raise gives the event a new list. The
    /// listeners follow this header in the same block, which starts a cache line, so that a raise
    /// to one listener reads one line.
    struct List {
        DelegateBase* begin() { return reinterpret_cast<DelegateBase*>(this + 1); }
        const DelegateBase* begin() const {
            return reinterpret_cast<const DelegateBase*>(this + 1);
        }
        DelegateBase* end() { return begin() + count; }
        const DelegateBase* end() const { return begin() + count; }
        bool IsFull() const { return count == capacity; }

        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
        std::uint32_t walkers = 0;
        bool untidy = false;
        bool abandoned = false;
    };

    /// Keeps a list alive through a raise, whatever becomes of its event.
    struct Walk {
        explicit Walk(List* walked) : list(walked) { ++list->walkers; }
        Walk(const Walk&) = delete;
        ~Walk() {
            if (--list->walkers == 0 && list->untidy) Tidy(list);
        }

        List* list;
    };

    /// A raise found a listener whose target has gone.
    static void NoteDead(List* list);
    void Append(const DelegateBase& listener);
    void Erase(const DelegateBase& listener);
    /// The same for a method, without making a delegate first. Its bits come one by one, which
    /// keeps them in registers.
    void Append(void* receiver, const Tracked* target, std::uintptr_t word,
                std::uintptr_t adjustment, DelegateBase::Thunk thunk);
    void Erase(const void* receiver, MethodBits method);

    List* _list = nullptr;

private:
    friend class FrameReads;
    friend class Subscriptions;

    /// The list, unless a raise is walking it: then a copy with room for one more.
    List& Writable();
    template <class Test>
    void EraseLast(Test matches);
    void EraseAt(std::ptrdiff_t index);
    static List* NewList(std::size_t capacity, const List* copied);
    static void Tidy(List* list);
};

/// Calls its listeners in the order they were added, as the list stood when the raise began.
/// An error in a listener ends the raise. Listeners whose target is destroyed are dropped.
template <class... Args>
class Event : public EventBase {
public:
    void Add(const Listener<Args...>& listener) { Append(listener); }
    template <class Target, class Function>
    void Add(const Target& target, Function function) {
        Append(Listener<Args...>(target, std::move(function)));
    }
    template <class T, class F, class C>
    void Add(T* target, F C::*method) {
        const auto bits = std::bit_cast<MethodBits>(method);
        Append(static_cast<C*>(target), TrackedOf(target), bits.word, bits.adjustment,
               Listener<Args...>::ThunkOf(method));
    }

    /// Takes out the last equal listener, if there is one.
    void Remove(const Listener<Args...>& listener) { Erase(listener); }
    template <class Target, class F, class C>
    void Remove(const Target& target, F C::*method) {
        if (target) Erase(static_cast<const C*>(&*target), std::bit_cast<MethodBits>(method));
    }

    void Raise(Args... args) const {
        if (!_list) return;
        // A lone listener needs no hold on the list, since nothing reads the list after it.
        if (_list->count == 1) {
            if (const DelegateBase& only = *_list->begin(); only) [[likely]]
                return only.Call<void, Args...>(args...);
            return NoteDead(_list);
        }
        const Walk walk(_list);
        for (const DelegateBase *next = _list->begin(), *last = _list->end(); next != last;
             ++next) {
            if (*next) [[likely]] {
                next->Call<void, Args...>(args...);
            } else {
                walk.list->untidy = true;
            }
        }
    }
};

}  // namespace QZ::Vorlund::Engine
