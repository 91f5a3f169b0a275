/*
 * Implements the operations shared by the framework's blackboards on two maps: _dictionary from
 * key to variable, and _idToProviderDictionary from id to key. Public operations first make sure
 * the dictionary is built, then read or change it. Additions go through Insert, which keeps both
 * maps in step, and _pseudoKeys owns the keys made here for bare ids.
 */
#include "vorlund-core/blackboards/VariableTable.h"

#include "vorlund-core/variables/CustomVariableKey.h"
#include "vorlund-core/variables/VariablePseudo.h"

namespace QZ::Vorlund::Core {

void VariableTable::CreateAdd(const KeyRef& key) {
    EnsureDictionary();
    if (FindEntry(key)) return Log::Info("Already added " + KeyText(key));
    // A key that is not a CustomVariableKey is not stored itself: the id overload makes a pseudo
    // key that this table owns.
    if (!key.As<CustomVariableKey<>>()) return CreateAdd(key->VariableID(), key->ValueType(), {});
    Insert(key, NewVariableFor(key));
}

void VariableTable::CreateAdd(const std::string& key, Type type, const Any& defaultValue) {
    EnsureDictionary();
    if (_idToProviderDictionary.Contains(key)) return Log::Info("Already added " + key);
    const auto pseudo = MakeShared<VariablePseudo>(key, type);
    const Var<> variable = NewVariableFor(pseudo);
    if (!defaultValue.IsNull()) variable->SetBoxedValue(defaultValue);
    Insert(pseudo, variable);
}

void VariableTable::SetValueOrCreateNewAndSet(const std::string& key, Type type,
                                              const Any& defaultValue) {
    EnsureDictionary();
    const KeyRef* held = _idToProviderDictionary.Find(key);
    if (!held) return CreateAdd(key, type, defaultValue);
    // Relies on both maps agreeing: an indexed key must also be in the dictionary.
    _dictionary.At(*held)->SetBoxedValue(defaultValue);
}

void VariableTable::ReplaceOrCreateAdd(const KeyRef& key, const Var<>& variable) {
    EnsureDictionary();
    // The entry may belong to another key with the same id. That key then stays in the map and
    // only its variable is swapped.
    if (Var<>* entry = FindEntry(key)) {
        *entry = variable;
    } else {
        Insert(key, variable);
    }
}

void VariableTable::OverrideBlackboard(const Ref<IVariableBlackboard>& blackboard) {
    // Loops over a copy of the map, so that writes which add entries to this same table cannot
    // disturb the iteration.
    for (const auto& [key, variable] : VariableDictionary(Dictionary())) {
        // One might expect every entry to be copied, but an empty one, such as an edited
        // blackboard keeps for a graph's variable, has no value: it is passed over, not the rest.
        if (variable) blackboard->SetValueOrCreateNewAndSet(key, variable);
    }
}

void VariableTable::ApplyValueOverrideFromOther(const Ref<IVariableBlackboard>& other) {
    // Builds this table first; the other blackboard then does the copying, with this one as its
    // target.
    EnsureDictionary();
    other->OverrideBlackboard(this);
}

bool VariableTable::HasKey(const KeyRef& key) {
    return Dictionary().Contains(key);
}

VariableView VariableTable::GetAs(const KeyRef& key, Type valueType) {
    if (const Var<>* entry = Dictionary().Find(key)) return {*entry, valueType};
    ReportMissing(key);
    return {};
}

Var<> VariableTable::GetBoxed(const KeyRef& key) {
    if (const Var<>* entry = Dictionary().Find(key)) return *entry;
    throw KeyNotFoundError(Label() + " has no variable for " + KeyText(key));
}

VariableView VariableTable::GetAs(const std::string& keyId, Type valueType) {
    EnsureDictionary();
    const KeyRef key = _idToProviderDictionary.At(keyId);
    // The types must match exactly: asking for a bool under the id of a float key logs an error
    // and returns an empty view.
    if (key.As<CustomVariableKey<>>() && key->ValueType() == valueType)
        return GetAs(key, valueType);
    Log::Error("Type mismatched key type = " + key->ValueType().Name() +
               " generic = " + valueType.Name());
    return {};
}

OrderedMap<std::string, Var<>> VariableTable::StringKeyDictionary() {
    OrderedMap<std::string, Var<>> byId;
    // Ids are read from the keys, not from the index, and empty entries are included.
    for (const auto& [key, variable] : Dictionary()) byId.Add(key->VariableID(), variable);
    return byId;
}

std::vector<Var<>> VariableTable::Variables() {
    std::vector<Var<>> variables;
    for (const auto& [key, variable] : Dictionary()) variables.push_back(variable);
    return variables;
}

std::vector<Shared<VariablePseudo>> VariableTable::VariablePseudos() {
    std::vector<Shared<VariablePseudo>> pseudos;
    for (const auto& [key, variable] : Dictionary()) {
        pseudos.push_back(MakeShared<VariablePseudo>(key->VariableID(), key->ValueType()));
    }
    return pseudos;
}

Var<>* VariableTable::FindEntry(const KeyRef& key) {
    if (Var<>* entry = _dictionary.Find(key)) return entry;
    // Two key objects with the id "Speed" reach one entry: the second is not in the dictionary,
    // but its id leads to the first.
    const KeyRef* held = _idToProviderDictionary.Find(key->VariableID());
    return held ? _dictionary.Find(*held) : nullptr;
}

void VariableTable::Insert(const KeyRef& key, const Var<>& variable) {
    // Indexing comes first because it throws on an id already held, before the dictionary has been
    // touched.
    Index(key);
    _dictionary.Add(key, variable);
}

void VariableTable::Index(const KeyRef& key) {
    _idToProviderDictionary.Add(key->VariableID(), key);
    // The maps do not keep a pseudo key alive, so an owning handle is stored beside them.
    if (const auto pseudo = key.As<VariablePseudo>())
        _pseudoKeys.push_back(SharedFrom(pseudo.Get()));
}

void VariableTable::Unindex(const KeyRef& key, const std::string& id) {
    // The id may not be the one the key was filed under. If it was filed as "Old" and "New" is
    // passed, the removal fails and the scan finds "Old".
    if (!_idToProviderDictionary.Remove(id)) {
        std::vector<std::string> ids;
        for (const auto& [each, held] : _idToProviderDictionary) {
            if (held == key) ids.push_back(each);
        }
        // Ids are gathered first and removed here, so the index does not change while it is being
        // looped over.
        for (const std::string& each : ids) _idToProviderDictionary.Remove(each);
    }
    std::erase_if(_pseudoKeys, [&](const KeyRef& held) { return held == key; });
}

void VariableTable::ClearIndex() {
    _idToProviderDictionary.Clear();
    // Pseudo keys still in the dictionary are kept, or its entries would refer to dead keys. To
    // release them all, the dictionary must be emptied before this call.
    std::erase_if(_pseudoKeys, [&](const KeyRef& key) { return !_dictionary.Contains(key); });
}

std::string VariableTable::Label() const {
    // The table is not itself an Object, so this asks whether the complete object is one and
    // otherwise falls back on the name.
    const auto* object = dynamic_cast<const Object*>(this);
    return object ? object->ToString() : Name();
}

Var<> VariableTable::NewVariableFor(const KeyRef& key) {
    const auto variable = CreateVariableOfType(key->ValueType());
    // Ties the new variable to this table and its key; a variable passed to ReplaceOrCreateAdd is
    // stored without this step.
    variable->AssignedBlackboard = this;
    variable->SetAssignedKey(key);
    return variable;
}

void VariableTable::ReportMissing(const KeyRef& key) {
    Log::Error(fmt::format("Key = {} not contained in {} this was a required {} operation.",
                           key->VariableID(), Label(), _requiredGet),
               dynamic_cast<Tracked*>(this));
}

}  // namespace QZ::Vorlund::Core
