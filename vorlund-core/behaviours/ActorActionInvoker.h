#pragma once

#include "vorlund-core/variables/ActionKey.h"

namespace QZ::Vorlund::Core {

class Actor;

/// Initializes, begins and stops an actor by action keys. A key that is both stops it.
class ActorActionInvoker : public Component, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<ActorActionInvoker> type);

    void Invoke(const Ref<ActionKey<>>& key) override;

private:
    Ref<Actor> _actor;
    Ref<ActionKey<>> _initializeKey;
    Ref<ActionKey<>> _beginKey;
    Ref<ActionKey<>> _stopKey;
};

}  // namespace QZ::Vorlund::Core
