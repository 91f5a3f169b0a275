/*
 * Reads key and value records either as a plain list or as a JSON object whose member names are
 * the keys. An object is merged into what the list already holds: over {Health 50}, reading Health
 * 100 and Mana 20 changes the first entry and adds a second.
 */
#include "vorlund-core/variables/Presets.h"

namespace QZ::Vorlund::Core {

namespace {

/// The list's entry for the key, added if need be.
void* EntryFor(const Any& key, Type type, void* list) {
    // The search is linear and compares by the key type's own equality, so the first matching
    // entry wins.
    const ContainerOperations& entries = *type.Info().container;
    const FieldInfo& keyField = type.Element().Fields().front();
    for (std::size_t i = 0; i < entries.size(list); ++i) {
        void* entry = const_cast<void*>(entries.at(list, i));
        if (keyField.type.Equal(keyField.In(entry), key.Data())) return entry;
    }
    void* entry = entries.insert(list, nullptr);
    key.CopyTo(keyField.type, keyField.In(entry));
    return entry;
}

}  // namespace

void ReadKeyValueList(const Json& json, Type type, void* list, ValueReader& reader) {
    if (!json.IsObject()) {
        reader.Read(json, type, list);
        return;
    }
    const std::vector<FieldInfo>& fields = type.Element().Fields();
    for (const auto& [name, value] : json.Members()) {
        const auto place = reader.At("[" + name + "]");
        const Any key = reader.ReadAny(name, fields.front().type);
        if (key.IsNull()) continue;
        // The entry's address is used at once, because adding a later entry to the vector may move
        // the earlier ones.
        reader.Read(value, fields.back().type, fields.back().In(EntryFor(key, type, list)));
    }
}

}  // namespace QZ::Vorlund::Core
