#pragma once

#include "vorlund-core/foundation/signals/EventDelegation.h"
#include "vorlund-core/foundation/signals/EventSignal.h"
#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Vorlund::Core {

/// Offers signals under behaviour-event keys; nothing for a key that it does not know.
template <class... Sender>
class IBehaviourEventSignalKeeper {
public:
    virtual ~IBehaviourEventSignalKeeper() = default;
    virtual Shared<EventSignal<Sender...>> GetEventSignal(
        const Ref<BehaviourEventKey<Sender...>>& key) = 0;
};

/// The same for delegations.
template <class Sender>
class IBehaviourEventDelegationKeeper {
public:
    virtual ~IBehaviourEventDelegationKeeper() = default;
    virtual Shared<EventDelegation<Sender>> GetEventDelegation(
        const Ref<BehaviourEventKey<Sender>>& key) = 0;
};

}  // namespace QZ::Vorlund::Core
