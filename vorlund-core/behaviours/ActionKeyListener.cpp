/*
 * Routes an action key to the event kept for it, and creates that event when the key is first
 * registered.
 */
#include "vorlund-core/behaviours/ActionKeyListener.h"

namespace QZ::Vorlund::Core {

void ActionInvokable::Describe(TypeBuilder<ActionInvokable> type) {
    type.Base<Component>().Method("Invoke", &ActionInvokable::Invoke);
}

void ActionKeyListener::Describe(TypeBuilder<ActionKeyListener> type) {
    type.Base<Component>()
        .FieldPair("_actionDictionary", &ActionKeyListener::_actionDictionary)
        .Method("Invoke", &ActionKeyListener::Invoke);
}

void ActionKeyListener::Register(const Ref<ActionKey<>>& key, const Listener<>& action) {
    Shared<EngineEvent<>>& event = _actionDictionary[key];
    if (!event) event = MakeShared<EngineEvent<>>();
    event->AddListener(action);
}

void ActionKeyListener::Unregister(const Ref<ActionKey<>>& key, const Listener<>& action) {
    // The event stays in the map even when its last listener goes.
    if (const auto event = EventOf(key)) event->RemoveListener(action);
}

void ActionKeyListener::Invoke(const Ref<ActionKey<>>& key) {
    // The local shared pointer keeps the event alive while its listeners run, whatever they do to
    // the map.
    if (const auto event = EventOf(key)) event->Invoke();
}

Shared<EngineEvent<>> ActionKeyListener::EventOf(const Ref<ActionKey<>>& key) const {
    const auto* found = _actionDictionary.Find(key);
    // Null for an unknown key, which makes `Invoke` and `Unregister` do nothing.
    return found ? *found : nullptr;
}

}  // namespace QZ::Vorlund::Core
