#pragma once

#include "vorlund-core/variables/ActionKey.h"

namespace QZ::Vorlund::Core {

/// What a component does for each action key.
class ActionTable {
public:
    /// Skips a key that is not set. A key that is taken keeps its first action, with an error.
    void Add(const Ref<ActionKey<>>& key, const Listener<>& action);
    /// Does nothing for a key without an action.
    void Run(const Ref<ActionKey<>>& key) const;
    void Clear() { _actions.Clear(); }

    auto begin() const { return _actions.begin(); }
    auto end() const { return _actions.end(); }

private:
    OrderedMap<Ref<ActionKey<>>, Listener<>> _actions;
};

}  // namespace QZ::Vorlund::Core
