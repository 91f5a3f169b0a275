#include "vorlund-core/behaviours/ActionTable.h"

namespace QZ::Vorlund::Core {

void ActionTable::Add(const Ref<ActionKey<>>& key, const Listener<>& action) {
    if (!key) return;
    if (_actions.Contains(key))
        return Log::Error(key->ToString() + " is given two actions", action.Target());
    _actions.Add(key, action);
}

void ActionTable::Run(const Ref<ActionKey<>>& key) const {
    const Listener<>* found = _actions.Find(key);
    // A copy, since the action may change the table.
    if (const Listener<> action = found ? *found : nullptr) action();
}

}  // namespace QZ::Vorlund::Core
