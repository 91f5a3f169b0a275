/*
 * Ties a blackboard component's global registration to its life: it registers at creation or at
 * start, and unregisters when destroyed. `_isRegisteredToGlobal` links these steps, so that
 * repeated checks register it once. The map and the overrides are prepared separately, through
 * `InitializeStandard`.
 */
#include "vorlund-core/blackboards/BaseVariableBlackboard.h"

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/blackboards/VariableBlackboardOverrider.h"

namespace QZ::Vorlund::Core {

void BaseVariableBlackboard::Describe(TypeBuilder<BaseVariableBlackboard> type) {
    type.Base<Component>()
        .Implements<IVariableBlackboard>()
        .Implements<ICustomVariableBlackboard>()
        .Field("_isGlobal", &BaseVariableBlackboard::_isGlobal)
        .Field("_globalAtAwake", &BaseVariableBlackboard::_globalAtAwake)
        .Field("_isPersisting", &BaseVariableBlackboard::_isPersisting)
        .Field("_blackboardKey", &BaseVariableBlackboard::_blackboardKey)
        .Field("_overriderLocation", &BaseVariableBlackboard::_overriderLocation)
        .Method("InitializeStandard", &BaseVariableBlackboard::InitializeStandard);
}

void BaseVariableBlackboard::InitializeStandard() {
    // The map has to exist first, because the overrides write into its variables.
    if (!IsDictionaryCreated()) CreateInitialDictionary();
    if (!IsOverridesApplied()) ApplyOverrideBlackboards();
}

void BaseVariableBlackboard::EnsureGlobalCheck() {
    if (!_isGlobal || _isRegisteredToGlobal) return;
    GlobalBlackboardKeeper::Add(_blackboardKey, this);
    // Set only after `Add` returns. `Add` throws for a null key, and the flag then stays false, so
    // destruction does not try to remove anything.
    _isRegisteredToGlobal = true;
}

void BaseVariableBlackboard::WhenCreated() {
    if (_globalAtAwake) EnsureGlobalCheck();
}

void BaseVariableBlackboard::WhenStarted() {
    EnsureGlobalCheck();
}

void BaseVariableBlackboard::WhenDestroyed() {
    // A blackboard destroyed before it registered must not remove an entry that another one holds
    // under the same key.
    if (std::exchange(_isRegisteredToGlobal, false)) GlobalBlackboardKeeper::Remove(_blackboardKey);
}

std::vector<Ref<VariableBlackboardOverrider>> BaseVariableBlackboard::Overriders() const {
    if (!_overriderLocation) return {};
    return _overriderLocation->GetComponents<VariableBlackboardOverrider>();
}

}  // namespace QZ::Vorlund::Core
