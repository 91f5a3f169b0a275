/*
 * Describes the runnable component's debug flag and `Invoke` method, on top of what `Component`
 * and `ActionRunner` describe.
 */
#include "vorlund-core/behaviours/RunnableBehaviour.h"

namespace QZ::Vorlund::Core {

void RunnableBehaviour::Describe(TypeBuilder<RunnableBehaviour> type) {
    type.Base<Component>()
        .Base<ActionRunner>()
        .Field("_canDebug", &RunnableBehaviour::_canDebug)
        .Method("Invoke", &RunnableBehaviour::Invoke);
}

}  // namespace QZ::Vorlund::Core
