#pragma once

#include "vorlund-core/actors/ActorKeys.h"

namespace QZ::Vorlund::Core {

/// Initializes, begins and stops another actor by its three keys, as an actor obeys its own.
class ActorActionInvoker : public Component,
                           public ActorKeys,
                           public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<ActorActionInvoker> type);

    void Invoke(const Ref<ActionKey<>>& key) override { Obey(key, _actor, true); }

private:
    Ref<Actor> _actor;
};

}  // namespace QZ::Vorlund::Core
