/*
 * Joins a component with an `ActionRunner`, so that a key given to `Invoke` goes straight to
 * `RunAction`, and defines a variable key type whose value is a reference to such a component.
 */
#pragma once

#include "vorlund-core/behaviours/ActionRunner.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

/// A component that action keys initialize, start and stop.
class RunnableBehaviour : public Component,
                          public ActionRunner,
                          public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<RunnableBehaviour> type);

    bool CanDebug() const override { return _canDebug; }
    void Invoke(const Ref<ActionKey<>>& key) override { RunAction(key); }

private:
    bool _canDebug = false;
};

class RunnableBehaviourCVK : public CustomVariableKey<Ref<RunnableBehaviour>> {};

}  // namespace QZ::Vorlund::Core
