/*
 * Keeps the global blackboards in a shared registry, where each can be found by its key object or
 * by the key's text id. `Add` and `Remove` change both maps and then raise an event. `Get` throws
 * for a blackboard that is not registered, so callers that are unsure ask `Contains` first, as the
 * search for an import source does.
 */
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Vorlund::Core::GlobalBlackboardKeeper {

namespace {

// The two maps have to change together. Ids must be unique among keys: two keys with the same id
// share one entry in the string map, which the later `Add` takes over and the removal of either
// key deletes.
struct Registry {
    OrderedMap<Ref<BlackboardKey>, Ref<IVariableBlackboard>> blackboards;
    OrderedMap<std::string, Ref<IVariableBlackboard>> stringKeyBlackboards;
    Event<Ref<BlackboardKey>> added;
    Event<Ref<BlackboardKey>> removed;
};

// Marked as not returning, so that the `Get` functions can end with this call and no return value.
[[noreturn]] void ThrowUnregistered(const std::string& name) {
    throw KeyNotFoundError("No global blackboard is registered as " + name);
}

}  // namespace

void Add(const Ref<BlackboardKey>& key, const Ref<IVariableBlackboard>& blackboard) {
    // Null for a blackboard that is no `Object`; the messages then use its `Name()`.
    const Ref<Object> object = blackboard.As<Object>();
    // One might expect the line that tells of the registration to come first, as it does for a
    // key, but without a key nothing is registered, and the line would say that it was.
    if (!key) {
        throw std::invalid_argument("A global blackboard needs a key to be registered under: " +
                                    (object ? object->ToString() : blackboard->Name()));
    }
    Log::Info("Added Global Blackboard Key = " + key->ToString() +
              " BB = " + (object ? object->ToString() : blackboard->Name()));
    Registry& registry = Service<Registry>();
    // Adding under a key that is already registered replaces the earlier blackboard.
    registry.blackboards[key] = blackboard;
    registry.stringKeyBlackboards[key->BlackboardID()] = blackboard;
    // Raised after both maps are filled, so a handler can already get the blackboard by key or by
    // id.
    registry.added.Raise(key);
}

void Remove(const Ref<BlackboardKey>& key) {
    Log::Info("Removed Global Blackboard Key = " + (key ? key->ToString() : ""));
    if (!key) throw std::invalid_argument("A global blackboard is removed by its key");
    Registry& registry = Service<Registry>();
    registry.blackboards.Remove(key);
    // The id is read anew here, so it must not change between `Add` and `Remove`, or the string
    // entry would stay behind.
    registry.stringKeyBlackboards.Remove(key->BlackboardID());
    // By now both entries are gone, and a handler that asks `Contains` for this key gets false.
    registry.removed.Raise(key);
}

Event<Ref<BlackboardKey>>& onBlackboardAdded() {
    return Service<Registry>().added;
}

Event<Ref<BlackboardKey>>& onBlackboardRemoved() {
    return Service<Registry>().removed;
}

bool Contains(const Ref<BlackboardKey>& key) {
    return Service<Registry>().blackboards.Contains(key);
}

bool Contains(const std::string& id) {
    return Service<Registry>().stringKeyBlackboards.Contains(id);
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& [id, blackboard] : Service<Registry>().stringKeyBlackboards) ids.push_back(id);
    return ids;
}

std::optional<std::string> FindImportSource(const KeyRef& key) {
    // The key's own order decides: with ids A, B and C, of which B and C are registered, the
    // result is B. It is empty when none is registered.
    for (const std::string& id : key->ImportableBlackboardIDs()) {
        if (Contains(id)) return id;
    }
    return {};
}

Ref<IVariableBlackboard> Get(const Ref<BlackboardKey>& key) {
    if (const auto* found = Service<Registry>().blackboards.Find(key)) return *found;
    ThrowUnregistered(key->ToString());
}

Ref<IVariableBlackboard> Get(const std::string& id) {
    if (const auto* found = Service<Registry>().stringKeyBlackboards.Find(id)) return *found;
    ThrowUnregistered('"' + id + '"');
}

Var<> GetVariableBoxed(const Ref<BlackboardKey>& keyBB, const KeyRef& keyVar) {
    // Throws through `Get` when the blackboard is not registered, before the variable is looked
    // up.
    return Get(keyBB)->GetBoxed(keyVar);
}

Var<> GetVariableBoxed(const std::string& keyBB, const KeyRef& keyVar) {
    return Get(keyBB)->GetBoxed(keyVar);
}

}  // namespace QZ::Vorlund::Core::GlobalBlackboardKeeper
