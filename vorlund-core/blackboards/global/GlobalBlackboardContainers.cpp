#include "vorlund-core/blackboards/global/GlobalBlackboardContainers.h"

#include "engine/serialize/SaveStore.h"

namespace QZ::Vorlund::Core {

template <class Interface>
bool BlackboardContainer<Interface>::Register(Key key, const Ref<IVariableBlackboard>& blackboard) {
    const std::string id = key->BlackboardID();
    if (_blackboards.Contains(id)) {
        Log::Error("Blackboard with id -> " + id + " already exists!");
        return false;
    }
    _blackboards.Add(id, blackboard);
    _blackboardKeys.Add(id, key);
    return true;
}

template <class Interface>
bool BlackboardContainer<Interface>::Unregister(Key key) {
    const std::string id = key->BlackboardID();
    if (_blackboards.Remove(id)) return _blackboardKeys.Remove(id);
    Log::Error("Blackboard with id -> " + id + " doesn't exist!");
    return false;
}

template class BlackboardContainer<IModelGlobalRuntimeBlackboardContainer>;
template class BlackboardContainer<IModelGlobalPersistentBlackboardContainer>;

Ref<IVariableBlackboard> ModelGlobalRuntimeBlackboardContainer::GetBlackboard(Key key) {
    if (_blackboards.Contains(key->BlackboardID())) return Require(key);
    Log::Error("Key " + key->BlackboardID() + " not found");
    return {};
}

void ModelGlobalPersistentBlackboardContainer::ReadFromFile() {
    for (const auto& [id, key] : OrderedMap(_blackboardKeys)) Read(_blackboards.At(id), key);
}

void ModelGlobalPersistentBlackboardContainer::WriteToFile() {
    Service<SaveStore>().Batch([&] {
        for (const auto& [id, key] : _blackboardKeys) Write(_blackboards.At(id), key);
    });
}

void ModelGlobalPersistentBlackboardContainer::Write(const Ref<IVariableBlackboard>& blackboard,
                                                     Key key) {
    SaveStore& store = Service<SaveStore>();
    store.Batch([&] {
        for (const auto& [id, variable] : PersistedVariables(blackboard, key)) {
            store.Save(key->BlackboardID() + "_" + id, variable->BoxedValue(), FileName);
        }
    });
}

void ModelGlobalPersistentBlackboardContainer::Read(const Ref<IVariableBlackboard>& blackboard,
                                                    Key key) {
    for (const auto& [id, variable] : PersistedVariables(blackboard, key)) {
        // A load raises no change event, except in a graph's blackboard: a graph's variable tells
        // its listeners of every boxed write that changes it.
        variable->SetBoxedValue(Service<SaveStore>().Load(key->BlackboardID() + "_" + id, FileName,
                                                          variable->BoxedValue()));
    }
}

OrderedMap<std::string, Var<>> PersistedVariables(const Ref<IVariableBlackboard>& blackboard,
                                                  const Ref<IBlackboardKey>& key) {
    OrderedMap<std::string, Var<>> persisted;
    if (key->DoNotPersist()) return persisted;
    for (const auto& [id, variable] : blackboard->StringKeyDictionary()) {
        // One might expect every entry to be looked at, but an empty one, such as an edited
        // blackboard keeps for a graph's variable, has no type: it is left out, not the rest.
        // What a `Ref` points to is owned elsewhere, so no save could bring it back.
        if (!variable || variable->ValueType().Kind() == TypeKind::Ref ||
            variable->ValueType().IsAbstract())
            continue;
        persisted.Add(id, variable);
    }
    return persisted;
}

}  // namespace QZ::Vorlund::Core
