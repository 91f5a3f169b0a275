/*
 * Hands each action key on to the listed receivers in order, and at load searches that list for a
 * way back to the same behaviour. The hierarchy hook is run from both creation and enabling, with
 * a flag that lets only the first through.
 */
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

void MainBehaviour::CheckContent(ValueReader& reader) {
    std::vector<const MainBehaviour*> seen;
    if (PassesTo(*this, seen)) reader.Mistake("its action keys are passed round back to it");
}

bool MainBehaviour::PassesTo(const MainBehaviour& target,
                             std::vector<const MainBehaviour*>& seen) const {
    seen.push_back(this);
    for (const Ref<IActionKeyInvokable<>>& receiver : _actionKeyInvokableList) {
        // Only main behaviours are followed further; for another kind of receiver the cast gives
        // null.
        const auto* next = dynamic_cast<const MainBehaviour*>(receiver.Get());
        if (next == &target) return true;
        // `seen` ends the search on a ring that leaves the target out. With A to B, B to C and C
        // to B, the check of A stops at the second B and returns false, while the check of B finds
        // the ring.
        if (next && std::ranges::count(seen, next) == 0 && next->PassesTo(target, seen))
            return true;
    }
    return false;
}

void MainBehaviour::RetrieveHierarchyReferences() {
    if (!std::exchange(_retrievedHierarchyReferences, true)) OnRetrieveHierarchyReferences();
}

Event<>& MainBehaviour::NotOverridden() {
    Log::Error("Not overriden", this);
    // The event is shared by callers, so handlers added through an earlier call are dropped here
    // and do not pile up.
    _unraised.Clear();
    return _unraised;
}

}  // namespace QZ::Vorlund::Core
