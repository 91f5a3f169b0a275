#pragma once

#include "vorlund-core/foundation/CreatableAsset.h"
#include "vorlund-core/foundation/signals/EventSignal.h"

namespace QZ::Vorlund::Core {

class BaseEventSignalContainer : public DataAsset {};

/// An asset on which parties that do not know each other meet. It outlives scenes.
template <class... Args>
class EventSignalContainer : public BaseEventSignalContainer {
public:
    static void Describe(TypeBuilder<EventSignalContainer> type) {
        type.template Base<BaseEventSignalContainer>();
        if constexpr (sizeof...(Args) == 0) {
            type.Attribute(CreatableAsset{"Events/Signal/No Argument", "ES_"})
                .Method("Raise", &EventSignalContainer::Raise);
        }
    }

    void Register(const Listener<Args...>& listener) { _eventSignal->Register(listener); }
    void Unregister(const Listener<Args...>& listener) { _eventSignal->Unregister(listener); }
    /// Registers until `subscriptions` is cleared.
    void Subscribe(Subscriptions& subscriptions, const Listener<Args...>& listener) {
        subscriptions.Add(_eventSignal, _eventSignal->onRaised, listener);
    }
    void Clear() { _eventSignal->Clear(); }
    void Raise(const Args&... args) const { _eventSignal->Raise(args...); }

    /// Listeners are dropped, not carried over.
    void SetEventSignal(const Shared<EventSignal<Args...>>& signal) {
        if (_eventSignal) Clear();
        _eventSignal = signal;
    }

private:
    Shared<EventSignal<Args...>> _eventSignal = MakeShared<EventSignal<Args...>>();
};

}  // namespace QZ::Vorlund::Core
