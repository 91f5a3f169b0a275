#pragma once

#include "vorlund-core/variables/ActionKey.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

/// Turns every action key into one event.
class ActionInvokable : public Component, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<ActionInvokable> type);

    void Invoke(const Ref<ActionKey<>>& key) override { onInvoked.Raise(key); }

    Event<Ref<ActionKey<>>> onInvoked;
};

/// Keeps an event for each action key, which content binds calls to and code listens to.
class ActionKeyListener : public Component, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<ActionKeyListener> type);

    void Register(const Ref<ActionKey<>>& key, const Listener<>& action);
    void Unregister(const Ref<ActionKey<>>& key, const Listener<>& action);
    void Invoke(const Ref<ActionKey<>>& key) override;

private:
    Shared<EngineEvent<>> EventOf(const Ref<ActionKey<>>& key) const;

    /// Shared, so that an event stays in place when a listener registers another key.
    OrderedMap<Ref<ActionKey<>>, Shared<EngineEvent<>>> _actionDictionary;
};

class ActionKeyListenerCVK : public CustomVariableKey<Ref<ActionKeyListener>> {};

}  // namespace QZ::Vorlund::Core
