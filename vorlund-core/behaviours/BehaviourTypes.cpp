/*
 * Adds the behaviour components and their keys to the given registry.
 */
#include "vorlund-core/behaviours/BehaviourTypes.h"

#include "vorlund-core/behaviours/ActionKeyListener.h"
#include "vorlund-core/behaviours/ActorActionInvoker.h"
#include "vorlund-core/behaviours/RunnableBehaviour.h"
#include "vorlund-core/behaviours/RunnableMainBehaviour.h"

namespace QZ::Vorlund::Core {

void RegisterBehaviourTypes(TypeRegistry& types) {
    // `ActionRunner` is absent because it is a mixin for components, not a component itself.
    types.Add<ActionInvokable, ActionKeyListener, ActionKeyListenerCVK, RunnableBehaviourCVK>();
    types.Add<ActorActionInvoker, MainBehaviour, GameActorMainBehaviour>();
}

}  // namespace QZ::Vorlund::Core
