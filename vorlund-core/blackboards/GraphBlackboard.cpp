/*
 * Lets the framework read and write a graph's variables through the blackboard interface, where a
 * key counts only by its id. The graph's own collection holds the variables. Value lookups and
 * writes go through Adapted, which wraps a graph variable on first request and keeps the wrapper
 * in _adapters. The setters that take a key end in the one that takes an id, a type and a value.
 */
#include "vorlund-core/blackboards/GraphBlackboard.h"

#include "vorlund-core/variables/VariableFactory.h"
#include "vorlund-core/variables/VariablePseudo.h"

namespace QZ::Vorlund::Core {

void GraphBlackboard::CreateAdd(const KeyRef& key) {
    GetVariables().Add(key->VariableID(), key->ValueType());
}

void GraphBlackboard::CreateAdd(const std::string& key, Type type, const Any& defaultValue) {
    GetVariables().Add(key, type);
    // The variable has to be in the graph by now, because Adapted finds it by name and returns
    // nothing for an unknown one.
    Adapted(key)->SetBoxedValue(defaultValue);
}

// The type matters only when the variable has to be created; for an existing one it is ignored.
void GraphBlackboard::SetValueOrCreateNewAndSet(const std::string& key, Type type,
                                                const Any& defaultValue) {
    if (!FindVariable(key)) return CreateAdd(key, type, defaultValue);
    Adapted(key)->SetBoxedValue(defaultValue);
}

void GraphBlackboard::SetValueOrCreateNewAndSet(const KeyRef& key, const Var<>& variable) {
    SetValueOrCreateNewAndSet(key, variable->BoxedValue());
}

void GraphBlackboard::SetValueOrCreateNewAndSet(const KeyRef& key, const Any& value) {
    SetValueOrCreateNewAndSet(key->VariableID(), key->ValueType(), value);
}

void GraphBlackboard::Remove(const KeyRef& key) {
    // Must come before the removal from the graph: adapters are filed under the variable object,
    // which is looked up by name here.
    _adapters.Remove(FindVariable(key->VariableID()));
    GetVariables().Remove(key->VariableID());
}

void GraphBlackboard::ReplaceOrCreateAdd(const KeyRef&, const Var<>&) {
    Log::Info("Not Allowed for now...", this);
}

void GraphBlackboard::OverrideBlackboard(const Ref<IVariableBlackboard>&) {
    Log::Error("NOT IMPLEMENTED!", this);
}

bool GraphBlackboard::HasKey(const KeyRef& key) {
    return static_cast<bool>(FindVariable(key->VariableID()));
}

VariableView GraphBlackboard::GetAs(const KeyRef& key, Type valueType) {
    return GetAs(key->VariableID(), valueType);
}

VariableView GraphBlackboard::GetAs(const std::string& keyId, Type valueType) {
    return {Adapted(keyId), valueType};
}

OrderedMap<std::string, Var<>> GraphBlackboard::StringKeyDictionary() {
    OrderedMap<std::string, Var<>> byName;
    for (const auto& [name, variable] : GetVariables()) byName.Add(name, Adapted(name));
    return byName;
}

std::vector<Var<>> GraphBlackboard::Variables() {
    std::vector<Var<>> all;
    for (const auto& [name, variable] : GetVariables()) all.push_back(Adapted(name));
    return all;
}

std::vector<Shared<VariablePseudo>> GraphBlackboard::VariablePseudos() {
    std::vector<Shared<VariablePseudo>> pseudos;
    for (const auto& [name, variable] : GetVariables()) {
        pseudos.push_back(MakeShared<VariablePseudo>(name, variable->ValueType()));
    }
    return pseudos;
}

Var<> GraphBlackboard::Adapted(const std::string& name) {
    const Shared<GraphVariable> variable = FindVariable(name);
    if (!variable) return {};
    Var<>& adapter = _adapters[variable];
    // The slot is empty on the first request for this variable, so the wrapper is made once and
    // later calls share it.
    if (!adapter) adapter = AdaptGraphVariable(variable);
    return adapter;
}

}  // namespace QZ::Vorlund::Core
