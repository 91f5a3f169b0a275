/*
 * Boils the world down to one number by feeding a running hash, first with the tree of transforms
 * under each root and then with each global blackboard's variables. Everything goes through one
 * Hash in sequence, so the order of roots, children, blackboards and variables counts as well as
 * their contents.
 */
#include "app/StateHash.h"

#include <span>

#include "engine/serialize/ObjectSerializer.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::App {

namespace {

/// The 64-bit Fowler-Noll-Vo hash.
struct Hash {
    void Add(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) value = (value ^ std::uint64_t(byte)) * 0x100000001b3;
    }
    // The closing zero byte is hashed too, so that "ab" then "c" differs from "a" then "bc".
    void Add(const std::string& text) {
        Add(std::as_bytes(std::span(text.c_str(), text.size() + 1)));
    }
    // Reads three floats in a row from x, so y and z must follow it directly in memory.
    void Add(Vector3 vector) { Add(std::as_bytes(std::span(&vector.x, 3))); }

    std::uint64_t value = 0xcbf29ce484222325;
};

void AddSubtree(Hash& hash, const Transform& transform) {
    hash.Add(transform.Name() + (transform.GetGameObject()->ActiveSelf() ? "+" : "-"));
    hash.Add(transform.LocalPosition());
    hash.Add(transform.LocalEulerAngles());
    hash.Add(transform.LocalScale());
    for (const Ref<Transform>& child : transform.Children()) AddSubtree(hash, *child);
}

void AddValue(Hash& hash, const Any& value) {
    try {
        ObjectList objects;
        hash.Add(ObjectSerializer::Serialize(value, objects).Dump());
        // Objects that the value refers to count by their labels, and a null one as an empty text.
        for (const Ref<Object>& object : objects) hash.Add(object ? object->LogLabel() : "");
    } catch (const std::runtime_error&) {
        // A service or another value that cannot be written down counts only by its type.
        hash.Add(value.GetType().Name());
    }
}

}  // namespace

std::uint64_t HashState() {
    Hash hash;
    for (const Ref<GameObject>& root : RootObjects()) AddSubtree(hash, *root->GetTransform());
    for (const std::string& id : GlobalBlackboardKeeper::Ids()) {
        const Ref<IVariableBlackboard> blackboard = GlobalBlackboardKeeper::Get(id);
        if (!blackboard) continue;
        for (const auto& [name, variable] : blackboard->StringKeyDictionary()) {
            hash.Add(id + "." + name);
            if (variable) AddValue(hash, variable->BoxedValue());
        }
    }
    return hash.value;
}

}  // namespace QZ::App
