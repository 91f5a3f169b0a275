#pragma once

#include <vector>

#include "engine/object/Event.h"

namespace QZ::Vorlund::Engine {

/// Remembers subscriptions so that one call undoes them all. A subscription is undone on the very
/// event that it was made on; an event whose owner has gone meanwhile is left alone.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    /// `event` must live as long as `source` does.
    template <class... Args>
    void Add(const Ref<Tracked>& source, Event<Args...>& event,
             const std::type_identity_t<Listener<Args...>>& listener) {
        Subscribe(source, event, listener);
    }

    void Clear();

private:
    struct Entry {
        Ref<Tracked> source;
        EventBase* event;
        DelegateBase listener;
    };

    void Subscribe(const Ref<Tracked>& source, EventBase& event, const DelegateBase& listener);

    std::vector<Entry> _entries;
};

}  // namespace QZ::Vorlund::Engine
