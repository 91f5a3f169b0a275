/*
 * Pairs each appended listener with its source and event, so that Clear can later erase it from
 * that same event.
 */
#include "engine/object/Subscriptions.h"

namespace QZ::Vorlund::Engine {

void Subscriptions::Subscribe(const Ref<Tracked>& source, EventBase& event,
                              const DelegateBase& listener) {
    event.Append(listener);
    _entries.push_back({source, &event, listener});
}

void Subscriptions::Clear() {
    for (const Entry& entry : _entries) {
        // The source is tested first, because the raw event pointer may dangle once its owner has
        // gone.
        if (entry.source) entry.event->Erase(entry.listener);
    }
    _entries.clear();
}

}  // namespace QZ::Vorlund::Engine
