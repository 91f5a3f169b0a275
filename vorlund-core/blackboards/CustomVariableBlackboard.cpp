/*
 * Builds a blackboard's variables from what its subclass creates, indexes them by id, and then
 * lays the values of other blackboards and of overrider components over them. Writing and
 * overriding first make sure that the map exists. `_isInitialized` marks a complete build, and
 * `_isApplyingOverrides` marks a run in progress.
 */
#include "vorlund-core/blackboards/CustomVariableBlackboard.h"

#include "vorlund-core/blackboards/VariableBlackboardOverrider.h"

namespace QZ::Vorlund::Core {

void CustomVariableBlackboard::Describe(TypeBuilder<CustomVariableBlackboard> type) {
    type.Base<BaseVariableBlackboard>().Field("_overrideBlackboards",
                                              &CustomVariableBlackboard::_overrideBlackboards);
}

void CustomVariableBlackboard::CreateInitialDictionary() {
    // Cleared first, so that a build that fails part way does not count as created. If the second
    // of three keys has no id, the first is indexed, the third is not, and the flag stays false.
    _isInitialized = false;
    _dictionary = CreateBlackboard();
    ClearIndex();
    for (const auto& [key, variable] : _dictionary) {
        if (key->VariableID().empty())
            return Log::Error("ID should not be null " + KeyText(key), key);
        Index(key);
    }
    _isInitialized = true;
}

void CustomVariableBlackboard::ApplyOverrideBlackboards() {
    EnsureDictionary();
    // One might expect an override blackboard to be applied wherever it is listed, but one that
    // leads back to this blackboard would never end: it is reported and left out.
    if (_isApplyingOverrides)
        return Log::Error(ToString() + " is among its own override blackboards", this);
    ApplyOverrideList();
    // These come after the whole list, so what they write has the last word.
    for (const auto& overrider : Overriders()) overrider->ApplyOverrides(this);
}

void CustomVariableBlackboard::ApplyOverrideList() {
    // The destructor clears the flag even when a listed blackboard throws; otherwise later calls
    // would be taken for a ring. The member is a reference, bound to the flag that the initializer
    // has just set to true.
    struct Applying {
        ~Applying() { flag = false; }
        bool& flag;
    } const applying{_isApplyingOverrides = true};

    for (const Ref<CustomVariableBlackboard>& other : _overrideBlackboards) {
        // The other blackboard gets its own overrides first, so that the values taken from it
        // already include them.
        other->ApplyOverrideBlackboards();
        ApplyValueOverrideFromOther(other);
    }
}

void CustomVariableBlackboard::SetValueOrCreateNewAndSet(const KeyRef& key, const Var<>& variable) {
    EnsureDictionary();
    if (const Var<>* own = _dictionary.Find(key))
        return (*own)->SetBoxedValue(variable->BoxedValue());
    CreateAdd(key);
    const Var<>& own = *FindEntry(key);
    own->SetBoxedValue(variable->BoxedValue());
    own->SetIsImportable(variable->IsImportable());
    own->SetImportFromGlobalBlackboard(variable->ImportFromGlobalBlackboard());
}

void CustomVariableBlackboard::SetValueOrCreateNewAndSet(const KeyRef& key, const Any& value) {
    EnsureDictionary();
    if (!_dictionary.Contains(key)) CreateAdd(key);
    (*FindEntry(key))->SetBoxedValue(value);
}

}  // namespace QZ::Vorlund::Core
