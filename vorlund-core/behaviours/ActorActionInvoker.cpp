/*
 * Describes the invoker's keys, target actor and `Invoke`; the forwarding itself is inline in the
 * header.
 */
#include "vorlund-core/behaviours/ActorActionInvoker.h"

namespace QZ::Vorlund::Core {

void ActorActionInvoker::Describe(TypeBuilder<ActorActionInvoker> type) {
    type.Base<Component>()
        .Base<ActorKeys>()
        .Field("_actor", &ActorActionInvoker::_actor)
        .Method("Invoke", &ActorActionInvoker::Invoke);
}

}  // namespace QZ::Vorlund::Core
