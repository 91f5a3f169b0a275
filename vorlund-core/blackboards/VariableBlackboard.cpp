/*
 * Implements the component and asset blackboards whose variables are edited in content. The
 * component can apply its overrides at start, runs its overriders in the order Overriders gives
 * them, and logs each one when _showDebug is set. The asset adds only its type description here.
 */
#include "vorlund-core/blackboards/VariableBlackboard.h"

#include "vorlund-core/blackboards/VariableBlackboardOverrider.h"
#include "vorlund-core/foundation/CreatableAsset.h"

namespace QZ::Vorlund::Core {

void VariableBlackboard::Describe(TypeBuilder<VariableBlackboard> type) {
    type.Base<BaseVariableBlackboard>()
        .Base<EditedVariableTable>()
        .Field("_showDebug", &VariableBlackboard::_showDebug)
        .Field("_applyOverridesAtStart", &VariableBlackboard::_applyOverridesAtStart)
        .Field("_inspectInScene", &VariableBlackboard::_inspectInScene);
}

void VariableBlackboard::SetValueOrCreateNewAndSet(const KeyRef& key, const Any& value) {
    // A key can be held with an empty variable, which has nothing to write to, so that case is
    // logged and dropped. A key that is not held passes on to the table.
    if (const Var<>* entry = _dictionary.Find(key); entry && !*entry) {
        return Log::Error(key->VariableID() + " doesn't have variable initialized");
    }
    EditedVariableTable::SetValueOrCreateNewAndSet(key, value);
}

void VariableBlackboard::WhenStarted() {
    // Overrides go in before the base class's own start step runs.
    if (_applyOverridesAtStart) ApplyOverrideBlackboards();
    BaseVariableBlackboard::WhenStarted();
}

void VariableBlackboard::ApplyOverriders() {
    for (const auto& overrider : Overriders()) {
        // Logged before the overrider runs, so the message appears even if applying it throws.
        LogOverride(*overrider);
        overrider->ApplyOverrides(this);
    }
}

void VariableBlackboard::LogOverride(const Object& source) const {
    if (_showDebug) Log::Info(source.GetType().Name() + " Overrider applied to " + Name());
}

void ScriptableVariableBlackboard::Describe(TypeBuilder<ScriptableVariableBlackboard> type) {
    type.Base<BaseScriptableVariableBlackboard>()
        .Base<EditedVariableTable>()
        .Implements<IVariableBlackboard>()
        .Implements<ICustomVariableBlackboard>()
        .Attribute(
            CreatableAsset{"Variables/ScriptableVariableBlackboard", "SOVariableBlackboard"});
}

}  // namespace QZ::Vorlund::Core
