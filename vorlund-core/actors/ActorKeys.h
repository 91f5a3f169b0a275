#pragma once

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/variables/ActionKey.h"

namespace QZ::Vorlund::Core {

/// The three action keys that drive an actor. A class names this among its bases.
class ActorKeys {
public:
    static void Describe(TypeBuilder<ActorKeys> type) {
        type.Field("_initializeKey", &ActorKeys::_initializeKey)
            .Field("_beginKey", &ActorKeys::_beginKey)
            .Field("_stopKey", &ActorKeys::_stopKey);
    }

protected:
    /// The first match counts: initialize, stop, begin. An unset key matches an absent one.
    void Obey(const Ref<ActionKey<>>& key, const Ref<Actor>& actor, bool announceBeginning) const {
        if (key == _initializeKey) return actor->InitializeIfNot();
        if (key == _stopKey) return actor->Stop();
        if (key != _beginKey) return;
        if (announceBeginning && actor->CanDebug()) Log::Info("Beginning by key", actor);
        actor->Begin();
    }

private:
    Ref<ActionKey<>> _initializeKey, _beginKey, _stopKey;
};

}  // namespace QZ::Vorlund::Core
