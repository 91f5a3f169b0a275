/*
 * Adds the foundation's assets, components and containers to the type registry, in one call that
 * takes the registry to fill.
 */
#include "vorlund-core/foundation/FoundationTypes.h"

#include "vorlund-core/foundation/assets/InjectableAssets.h"
#include "vorlund-core/foundation/assets/ProcessIterator.h"
#include "vorlund-core/foundation/extensions/TransformPointer.h"
#include "vorlund-core/foundation/signals/EventDelegationContainer.h"
#include "vorlund-core/foundation/signals/EventSignalContainer.h"
#include "vorlund-core/foundation/time/Singletons.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Vorlund::Core {

void RegisterFoundationTypes(TypeRegistry& types) {
    types.Add<InjectableScriptableObject, InjectableSerializedScriptableObject>();
    types.Add<ProcessIterator, TransformPointer, TransformFollower>();
    types.Add<BaseEventDelegationContainer, BaseEventSignalContainer>();
    types.Add<SingletonBase, StaticUpdater>();
    // A template can only be registered one instantiation at a time; this is the one with no
    // arguments, and others are not covered by it.
    types.Add<EventDelegationContainer<>>();
}

}  // namespace QZ::Vorlund::Core
