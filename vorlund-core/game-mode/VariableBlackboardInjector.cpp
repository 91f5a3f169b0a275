/*
 * Resolves services from a context by the value types of a list of keys, and writes them to a
 * blackboard. It runs when called directly or when invoked with its own key, and a repeated run
 * overwrites the earlier values.
 */
#include "vorlund-core/game-mode/VariableBlackboardInjector.h"

namespace QZ::Vorlund::Core {

void VariableBlackboardInjector::Describe(TypeBuilder<VariableBlackboardInjector> type) {
    using Self = VariableBlackboardInjector;
    type.Base<Component>()
        .Field("_injectKey", &Self::_injectKey)
        .Field("_context", &Self::_context)
        .Field("_injectedVariableKeys", &Self::_injectedVariableKeys)
        .Field("_baseVariableBlackboard", &Self::_baseVariableBlackboard)
        .Method("Inject", &Self::Inject)
        .Method("Invoke", &Self::Invoke);
}

void VariableBlackboardInjector::Inject() {
    for (const Ref<CustomVariableKey<>>& key : _injectedVariableKeys) {
        const Type type = key->ValueType();
        // Starts out empty and is written whatever follows, so a key with no matching service
        // loses the value it had.
        Any value(type, nullptr);
        if (type.Kind() == TypeKind::Ref)
            type.WriteRef(value.Data(), _context->Container()->TryResolve(type.Element()).Target());
        _baseVariableBlackboard->SetValueOrCreateNewAndSet(key, value);
    }
}

void VariableBlackboardInjector::Invoke(const Ref<ActionKey<>>& key) {
    if (key == _injectKey) Inject();
}

}  // namespace QZ::Vorlund::Core
