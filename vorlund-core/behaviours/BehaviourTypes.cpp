#include "vorlund-core/behaviours/BehaviourTypes.h"

#include "vorlund-core/behaviours/ActionKeyListener.h"
#include "vorlund-core/behaviours/RunnableBehaviour.h"

namespace QZ::Vorlund::Core {

void RegisterBehaviourTypes(TypeRegistry& types) {
    types.Add<ActionInvokable, ActionKeyListener, ActionKeyListenerCVK, RunnableBehaviourCVK>();
}

}  // namespace QZ::Vorlund::Core
