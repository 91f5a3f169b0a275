#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

template <class... Args>
class IEventSignal {
public:
    virtual ~IEventSignal() = default;

    virtual void Register(const Listener<Args...>& listener) = 0;
    virtual void Unregister(const Listener<Args...>& listener) = 0;
};

class BaseEventSignal : public Tracked {};

/// A listener list that several parties can hold. It follows the rules of `Event`.
template <class... Args>
class EventSignal : public BaseEventSignal, public IEventSignal<Args...> {
public:
    void Register(const Listener<Args...>& listener) override { onRaised.Add(listener); }
    void Unregister(const Listener<Args...>& listener) override { onRaised.Remove(listener); }
    void Clear() { onRaised.Clear(); }
    void Raise(const Args&... args) const { onRaised.Raise(args...); }

    Event<Args...> onRaised;
};

}  // namespace QZ::Vorlund::Core
