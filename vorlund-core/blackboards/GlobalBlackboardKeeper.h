#pragma once

#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"

/// Finds the world's global blackboards by key or by id, across scenes. It does not own them.
namespace QZ::Vorlund::Core::GlobalBlackboardKeeper {

/// Replaces whatever was registered under the key or its id. Throws `std::invalid_argument`, and
/// registers nothing, without a key.
void Add(const Ref<BlackboardKey>& key, const Ref<IVariableBlackboard>& blackboard);
/// Removes whatever is registered under the key and its id, whoever added it. Throws
/// `std::invalid_argument`, and removes nothing, without a key.
void Remove(const Ref<BlackboardKey>& key);
Event<Ref<BlackboardKey>>& onBlackboardAdded();
Event<Ref<BlackboardKey>>& onBlackboardRemoved();

bool Contains(const Ref<BlackboardKey>& key);
bool Contains(const std::string& id);
std::vector<std::string> Ids();
/// The first of the key's importable ids that is registered.
std::optional<std::string> FindImportSource(const KeyRef& key);

// The rest throw a `KeyNotFoundError` for a blackboard that is not registered.
Ref<IVariableBlackboard> Get(const Ref<BlackboardKey>& key);
Ref<IVariableBlackboard> Get(const std::string& id);
Var<> GetVariableBoxed(const Ref<BlackboardKey>& keyBB, const KeyRef& keyVar);
Var<> GetVariableBoxed(const std::string& keyBB, const KeyRef& keyVar);

template <class KeyOrId, class Key>
auto GetVariable(const KeyOrId& keyBB, const Ref<Key>& keyVar) {
    return keyVar->Get(Get(keyBB));
}

}  // namespace QZ::Vorlund::Core::GlobalBlackboardKeeper
