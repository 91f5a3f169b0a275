#pragma once

#include "engine/scene/Object.h"

namespace QZ::Vorlund::Engine {

/// One call that content binds to an event: `{"target": "#door", "method": "SetActive",
/// "arguments": [false]}`. Without arguments of its own, a method gets those of the event.
struct BoundCall {
    static void Describe(TypeBuilder<BoundCall> type);

    /// Does nothing once the target is destroyed.
    void Invoke(std::span<const Any> eventArguments) const;

    Ref<Object> target;
    std::string method;
    std::vector<Any> arguments;
};

/// An event whose first listeners are given by content, as a list of `BoundCall`s.
template <class... Args>
class EngineEvent {
public:
    static void Describe(TypeBuilder<EngineEvent> type) {
        type.Field("_calls", &EngineEvent::_calls).Shorthand("_calls");
    }

    void AddListener(const Listener<Args...>& listener) { _listeners.Add(listener); }
    void RemoveListener(const Listener<Args...>& listener) { _listeners.Remove(listener); }
    /// The calls that content bound stay.
    void RemoveAllListeners() { _listeners.Clear(); }

    void Invoke(Args... args) const {
        if (!_calls.empty()) {
            const std::array<Any, sizeof...(Args)> arguments{Any(args)...};
            for (const BoundCall& call : _calls) call.Invoke(arguments);
        }
        _listeners.Raise(args...);
    }

private:
    std::vector<BoundCall> _calls;
    Event<Args...> _listeners;
};

}  // namespace QZ::Vorlund::Engine
