/*
 * Turns the text of content files into a flat list of named entries, and finds them by reference.
 * AddFile parses a text and hands it to AddEntries, which walks arrays and has AddGroup spread out
 * groups until single entries are left. Problems met on the way are collected in mistakes instead
 * of being thrown, whereas Get and Lineage throw.
 */
#include "engine/content/ContentIndex.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/Suggestion.h"

namespace QZ::Vorlund::Engine {

void ContentIndex::AddFile(std::string_view path, const std::string& file, std::string_view text) {
    try {
        // "keys/actors.json" gives the prefix "@keys/": only the first folder counts, so deeper
        // ones share its references.
        const std::size_t slash = path.find('/');
        if (slash == path.npos) throw JsonError("content files belong in a folder");
        AddEntries(Json::Parse(text), fmt::format("@{}/", path.substr(0, slash)), file);
    } catch (const JsonError& error) {
        mistakes.push_back(fmt::format("{}: {}", file, error.what()));
    }
}

void ContentIndex::AddEntries(const Json& json, const std::string& prefix,
                              const std::string& file) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) AddEntries(item, prefix, file);
        return;
    }
    if (json.Find("each")) return AddGroup(json, prefix, file);

    const Json* name = json.Find("name");
    if (!name || !name->IsText()) {
        mistakes.push_back(fmt::format("{}: an entry has no \"name\": {:.60}", file, json.Dump()));
        return;
    }
    const std::string reference = prefix + name->AsText();
    // The first entry to take a reference keeps it; a later one is reported and dropped.
    if (const ContentEntry* earlier = Find(reference)) {
        mistakes.push_back(fmt::format("{}: {} is also in {}", file, reference, earlier->file));
        return;
    }
    _entries.push_back({file, reference, name->AsText(), json});
    // The pointer stays valid because a deque does not move its elements when it grows at the end.
    _byReference.Add(reference, &_entries.back());
}

// Makes one entry per item of "each", with the group's other members shared by all. {"type":
// "Key", "each": ["Health", "Speed"]} gives two entries of type Key. An item's own members are set
// last, so that they win over the shared ones, and an item with an "each" of its own is spread out
// in turn.
void ContentIndex::AddGroup(const Json& group, const std::string& prefix, const std::string& file) {
    for (const Json& item : group.Find("each")->Items()) {
        Json entry = Json::Object();
        for (const auto& [name, value] : group.Members()) {
            if (name != "each") entry.Set(name, value);
        }
        if (item.IsText()) {
            entry.Set("name", item);
        } else {
            for (const auto& [name, value] : item.Members()) entry.Set(name, value);
        }
        AddEntries(entry, prefix, file);
    }
}

ContentEntry* ContentIndex::Find(const std::string& reference) const {
    ContentEntry* const* found = _byReference.Find(reference);
    return found ? *found : nullptr;
}

ContentEntry& ContentIndex::Get(const std::string& reference) const {
    if (ContentEntry* found = Find(reference)) return *found;
    std::vector<std::string> known;
    for (const ContentEntry& entry : _entries) known.push_back(entry.reference);
    throw KeyNotFoundError(UnknownNameMessage("entry", reference, known));
}

std::vector<ContentEntry*> ContentIndex::Lineage(ContentEntry& entry) const {
    std::vector<ContentEntry*> lineage{&entry};
    while (const Json* extends = lineage.back()->json.Find("extends")) {
        ContentEntry* base = &Get(extends->AsText());
        // Without this check a circle would keep the loop running for ever.
        if (std::ranges::count(lineage, base)) {
            throw std::invalid_argument(base->reference + " extends itself, in a circle");
        }
        lineage.push_back(base);
    }
    std::ranges::reverse(lineage);
    return lineage;
}

}  // namespace QZ::Vorlund::Engine
