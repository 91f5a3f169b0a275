/*
 * Copies the values of one blackboard into the global one found by key, on a direct call or when
 * invoked with its own key. The target is looked up anew on each push.
 */
#include "vorlund-core/game-mode/VariableBlackboardPusher.h"

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Vorlund::Core {

void VariableBlackboardPusher::Describe(TypeBuilder<VariableBlackboardPusher> type) {
    using Self = VariableBlackboardPusher;
    type.Base<Component>()
        .Field("_pushKey", &Self::_pushKey)
        .Field("_blackboardKey", &Self::_blackboardKey)
        .Field("_baseVariableBlackboard", &Self::_baseVariableBlackboard)
        .Field("_alsoInitializeVB", &Self::_alsoInitializeVB)
        .Method("Push", &Self::Push)
        .Method("Invoke", &Self::Invoke);
}

void VariableBlackboardPusher::Push() {
    const Ref<IVariableBlackboard> target = GlobalBlackboardKeeper::Get(_blackboardKey);
    // Has to come before the dictionary is read, so that the push carries the values as they are
    // after initializing.
    if (_alsoInitializeVB) _baseVariableBlackboard->InitializeStandard();
    for (const auto& [key, variable] : VariableDictionary(_baseVariableBlackboard->Dictionary())) {
        // An empty entry is skipped, which leaves the target's value for that key alone.
        if (variable) target->SetValueOrCreateNewAndSet(key, variable->BoxedValue());
    }
}

void VariableBlackboardPusher::Invoke(const Ref<ActionKey<>>& key) {
    if (key == _pushKey) Push();
}

}  // namespace QZ::Vorlund::Core
