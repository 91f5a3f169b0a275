#pragma once

#include <deque>

#include "engine/scene/Object.h"
#include "engine/serialize/Json.h"

namespace QZ::Vorlund::Engine {

/// One named asset, template or scene, as its file gives it.
struct ContentEntry {
    bool IsScene() const { return json.Find("objects"); }

    std::string file;
    /// "@keys/Health".
    std::string reference;
    std::string name;
    Json json;

    Ref<Object> loaded;
    std::vector<std::string> mistakes;
};

/// The entries of the content files, by reference.
class ContentIndex {
public:
    /// `path` is relative to the content folder; `file` is how messages name the file.
    void AddFile(std::string_view path, const std::string& file, std::string_view text);

    ContentEntry* Find(const std::string& reference) const;
    /// Throws a `KeyNotFoundError` that suggests the nearest reference.
    ContentEntry& Get(const std::string& reference) const;
    /// The entry with all that it extends, the furthest first. Throws where they form a circle.
    std::vector<ContentEntry*> Lineage(ContentEntry& entry) const;
    std::deque<ContentEntry>& Entries() { return _entries; }
    const std::deque<ContentEntry>& Entries() const { return _entries; }

    /// Files that cannot be read, and entries that cannot be told apart.
    std::vector<std::string> mistakes;

private:
    void AddEntries(const Json& json, const std::string& prefix, const std::string& file);
    void AddGroup(const Json& group, const std::string& prefix, const std::string& file);

    std::deque<ContentEntry> _entries;
    OrderedMap<std::string, ContentEntry*> _byReference;
};

}  // namespace QZ::Vorlund::Engine
