#include "vorlund-core/behaviours/MainBehaviour.h"

namespace QZ::Vorlund::Core {

void MainBehaviour::Describe(TypeBuilder<MainBehaviour> type) {
    type.Base<Component>()
        .FieldPair("_actionKeyInvokableList", &MainBehaviour::_actionKeyInvokableList)
        .Field("_canDebug", &MainBehaviour::_canDebug)
        .Method("Invoke", &MainBehaviour::Invoke);
}

void MainBehaviour::Invoke(const Ref<ActionKey<>>& key) {
    for (const Ref<IActionKeyInvokable<>>& receiver : _actionKeyInvokableList) {
        if (receiver) receiver->Invoke(key);
    }
}

void MainBehaviour::RetrieveHierarchyReferences() {
    if (!std::exchange(_retrievedHierarchyReferences, true)) OnRetrieveHierarchyReferences();
}

Event<>& MainBehaviour::NotOverridden() {
    Log::Error("Not overriden", this);
    _unraised.Clear();
    return _unraised;
}

}  // namespace QZ::Vorlund::Core
