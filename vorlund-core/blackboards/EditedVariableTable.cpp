/*
 * Reads variables from JSON into a dictionary, lets other blackboards and overriders change their
 * values once, and handles later writes and removals. The dictionary owns the entries, while the
 * index inherited from `VariableTable` finds them by id. Reading fills only the dictionary, so
 * `RebuildIndex` is there to derive the index from it, and code that removes entries has to update
 * both.
 */
#include "vorlund-core/blackboards/EditedVariableTable.h"

#include "vorlund-core/blackboards/CustomVariableBlackboard.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

namespace {

/// True for `{"value": 1, "import": true, "locked": true}` or a part of it, as against a bare
/// value.
bool HasOptions(const Json& json) {
    // An empty object counts as a bare value, and so does `{"value": 1, "max": 5}`, because `max`
    // is no option. A bare value whose only field is `value` would be taken for options, so it has
    // to be wrapped: `{"value": {"value": 3}}` passes `{"value": 3}` on to `ReadValue`, which does
    // not look for options again.
    return json.IsObject() && !json.Members().empty() &&
           std::ranges::all_of(json.Members(), [](const Json::Member& member) {
               return member.first == "value" || member.first == "import" ||
                      member.first == "locked";
           });
}

void ReadValue(const Json& json, IVariable<>& variable, ValueReader& reader) {
    if (json.IsNull()) return variable.SetBoxedValue({variable.ValueType(), nullptr});
    Any value = variable.BoxedValue();
    // Written back only when the read succeeds, so a rejected value leaves the variable as it was.
    if (reader.Read(json, variable.ValueType(), value.Data())) variable.SetBoxedValue(value);
}

void ReadVariable(const Json& json, CustomVariable<>& variable, ValueReader& reader) {
    if (!HasOptions(json)) return ReadValue(json, variable, reader);
    // Options that are absent change nothing: `{"locked": true}` leaves the value and the import
    // mark alone.
    if (const Json* value = json.Find("value")) ReadValue(*value, variable, reader);
    if (const Json* imported = json.Find("import")) variable.MarkForImport(imported->AsBool());
    if (const Json* locked = json.Find("locked")) variable.SetIsLocked(locked->AsBool());
}

void ReadVariables(const Json& json, VariableDictionary& variables, ValueReader& reader) {
    for (const Json::Member& member : json.Members()) {
        const auto place = reader.At("[" + member.first + "]");
        Ref<CustomVariableKey<>> key;
        // A key that cannot be resolved is skipped, and the members after it are still read.
        if (!reader.Read(member.first, key) || !key) continue;
        Var<>& variable = variables[key];
        // A variable that is there already is kept and updated, so only a new or empty entry gets
        // a new object, of the type that the key asks for.
        if (!variable) variable = CreateVariableOfType(key->ValueType());
        reader.Attempt(
            [&] { ReadVariable(member.second, *variable.As<CustomVariable<>>(), reader); });
    }
}

}  // namespace

void EditedVariableTable::Describe(TypeBuilder<EditedVariableTable> type) {
    type.Field("EditorShowCreationTree", &EditedVariableTable::EditorShowCreationTree)
        .Field("_overrideVariableBlackboards", &EditedVariableTable::_overrideVariableBlackboards)
        .Field("_dictionary", &EditedVariableTable::_dictionary, &ReadVariables)
        .AsPair("_serializedJson_dictionary", "_serializedObjects_dictionary")
        .FieldPair("_idToProviderDictionary", &EditedVariableTable::_idToProviderDictionary,
                   "_serializedJson_idToProviderDictionary",
                   "_serializedObjects_idToProviderDictionary");
}

void EditedVariableTable::ApplyOverrideBlackboards() {
    if (_isOverridesApplied) return;
    for (const Ref<CustomVariableBlackboard>& other : _overrideVariableBlackboards) {
        // Brings the other blackboard's values up to date before they are copied.
        other->ApplyOverrideBlackboards();
        ApplyValueOverrideFromOther(other);
        OnOverrideBlackboardApplied(*other);
    }
    ApplyOverriders();
    // Set last, so if a step above throws, the next call starts again from the first blackboard.
    _isOverridesApplied = true;
}

void EditedVariableTable::SetValueOrCreateNewAndSet(const KeyRef& key, const Var<>& variable) {
    // The qualified name avoids virtual dispatch, so a subclass's override of the other overload
    // is not reached from here. Only the value is passed on, not the import flags.
    EditedVariableTable::SetValueOrCreateNewAndSet(key, variable->BoxedValue());
}

void EditedVariableTable::SetValueOrCreateNewAndSet(const KeyRef& key, const Any& value) {
    if (!FindEntry(key)) CreateAdd(key);
    // An entry can exist with no variable in it, and then the value is dropped.
    if (const Var<>& own = *FindEntry(key)) own->SetBoxedValue(value);
}

void EditedVariableTable::ReplaceOrCreateAdd(const KeyRef& key, const Var<>& variable) {
    VariableTable::ReplaceOrCreateAdd(key, variable.As<CustomVariable<>>());
}

void EditedVariableTable::Remove(const KeyRef& key) {
    const std::string id = key->VariableID();
    // The index is touched only once the key itself has been removed, so an absent key cannot take
    // away the entry of another key with the same id.
    if (!_dictionary.Remove(key)) return Log::Error("Key " + id + " doesn't exist!");
    Unindex(key, id);
}

void EditedVariableTable::ClearAll() {
    _dictionary.Clear();
    ClearIndex();
}

void EditedVariableTable::RebuildIndex() {
    ClearIndex();
    for (const auto& [key, variable] : _dictionary) Index(key);
}

}  // namespace QZ::Vorlund::Core
