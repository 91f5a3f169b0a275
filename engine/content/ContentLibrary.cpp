/*
 * Loads assets, templates and scenes out of the indexed entries and gathers every mistake on the
 * way. Public loads run inside Loading, which starts the shared list _mistakes, counts nesting in
 * _depth and throws once at the outermost level. Load makes an entry's object once and keeps it in
 * the entry, choosing between LoadAsset and an ObjectBuilder. Assets written in place go through
 * LoadInPlace, which keeps them by their text.
 */
#include "engine/content/ContentLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/ObjectBuilder.h"
#include "engine/scene/Lifecycle.h"

namespace QZ::Vorlund::Engine {

void ContentLibrary::AddFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code failure;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator each(folder, failure), end; !failure && each != end;
         each.increment(failure)) {
        if (each->path().extension() == ".json") files.push_back(each->path());
    }
    // The files found before the failure are still read.
    if (failure) _index.mistakes.push_back(folder + ": " + failure.message());

    // Directory order is unspecified; sorting settles which of two entries with the same reference
    // comes first and is kept.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        std::ostringstream text;
        // Inserting a buffer that yields no characters sets the stream's fail state, so an empty
        // file ends up in the else branch too.
        if (text << std::ifstream(file).rdbuf()) {
            _index.AddFile(file.lexically_relative(folder).string(), file.string(), text.str());
        } else {
            _index.mistakes.push_back(file.string() + ": is empty, or cannot be read");
        }
    }
}

void ContentLibrary::AddFile(const std::string& path, std::string_view text) {
    _index.AddFile(path, path, text);
}

bool ContentLibrary::HasScene(const std::string& name) const {
    const ContentEntry* entry = _index.Find("@scenes/" + name);
    return entry && entry->IsScene();
}

std::vector<std::string> ContentLibrary::SceneNames() const {
    std::vector<std::string> names;
    for (const ContentEntry& entry : _index.Entries()) {
        if (entry.IsScene()) names.push_back(entry.name);
    }
    return names;
}

void ContentLibrary::BuildScene(const std::string& name, Scene& scene) {
    Loading([&] {
        ValueReader(*this, "content", "scenes").Attempt([&] {
            ObjectBuilder(*this).BuildScene(_index.Get("@scenes/" + name), scene);
        });
    });
}

// Scenes are built into a scene that is destroyed at once, and other entries stay loaded. The list
// comes from _mistakes, which Loading has already freed of duplicates when it throws.
std::vector<std::string> ContentLibrary::CheckAll() {
    try {
        Loading([&] {
            for (ContentEntry& entry : _index.Entries()) {
                if (entry.IsScene()) {
                    const auto scene = MakeShared<Scene>(entry.name);
                    ObjectBuilder(*this).BuildScene(entry, *scene);
                    Lifecycle::Current().DestroyNow(scene);
                } else {
                    Load(entry);
                }
            }
        });
    } catch (const ContentError&) {
        return _mistakes;
    }
    return {};
}

void ContentLibrary::Get(const std::string& reference, Type type, void* result) {
    Loading([&] { ValueReader(*this, "content", reference).Read(reference, type, result); });
}

void ContentLibrary::Loading(const Listener<>& load) {
    // Starting from the index's mistakes means that one bad content file makes every outermost
    // load throw, even of an entry that is fine itself.
    if (_depth == 0) _mistakes = _index.mistakes;
    ++_depth;
    ValueReader(*this, "content", "loading").Attempt(load);
    // A nested load returns here and leaves its mistakes in the list for the outermost one.
    if (--_depth > 0 || _mistakes.empty()) return;

    OrderedSet<std::string> distinct;
    std::string all;
    for (const std::string& mistake : _mistakes) {
        if (distinct.Add(mistake)) all += (all.empty() ? "" : "\n") + mistake;
    }
    _mistakes = distinct.Items();
    throw ContentError(all);
}

Ref<Object> ContentLibrary::Load(ContentEntry& entry) {
    if (entry.IsScene()) throw InvalidCastError(entry.reference + " is a scene");
    // A loaded entry may still be half filled, when entries refer to each other in a circle. One
    // that failed is not tried again; its mistakes are repeated, so that each load that uses it
    // reports them.
    if (entry.loaded || !entry.mistakes.empty()) {
        _mistakes.insert(_mistakes.end(), entry.mistakes.begin(), entry.mistakes.end());
        return entry.loaded;
    }
    const std::size_t before = _mistakes.size();
    ValueReader(*this, entry.file, entry.name).Attempt([&] {
        const std::vector<ContentEntry*> lineage = _index.Lineage(entry);
        // A type may come from the furthest base or from the entry itself; with neither, the entry
        // is a template.
        if (lineage.front()->json.Find("type") || entry.json.Find("type")) {
            LoadAsset(entry, lineage);
        } else {
            ObjectBuilder(*this).BuildTemplate(entry);
        }
    });
    // Whatever was added since `before` belongs to this entry, including the mistakes of entries
    // that it loaded.
    OrderedSet<std::string> found;
    for (std::size_t i = before; i < _mistakes.size(); ++i) found.Add(_mistakes[i]);
    entry.mistakes = found.Items();
    return entry.loaded;
}

// Needs a "type" somewhere in the lineage, which Load has checked. The lineage runs from the
// furthest base to the entry, so the nearest type wins, and nearer fields are read over those of
// the bases. An unknown class leaves entry.loaded empty.
void ContentLibrary::LoadAsset(ContentEntry& entry, const std::vector<ContentEntry*>& lineage) {
    const Json* typeName = nullptr;
    for (const ContentEntry* each : lineage) {
        if (const Json* given = each->json.Find("type")) typeName = given;
    }
    ValueReader reader(*this, entry.file, entry.name);
    const Type type = reader.FindClass(typeName->AsText(), TypeOf<DataAsset>());
    if (!type) return;

    // Known before it is filled, so that assets can refer to each other.
    DataAsset& asset = Lifecycle::Current().NewAsset(type, entry.name);
    entry.loaded = &asset;
    for (const ContentEntry* each : lineage) {
        ValueReader(*this, each->file, each->name)
            .ReadFields(each->json, type, &asset, {"type", "name", "extends"});
    }
    Finish(asset, reader);
}

Ref<Object> ContentLibrary::LoadInPlace(const Json& json, Type expected, const ValueReader& outer) {
    // The expected class is part of the key, since the same text without a "type" makes a
    // different asset where another class is expected.
    const std::string key = expected.Name() + json.Dump();
    if (const Ref<Object>* known = _inPlace.Find(key); known && *known) return *known;

    ValueReader reader(*this, outer._file, outer._place);
    const Json* typeName = json.Find("type");
    const Type type =
        typeName ? reader.FindClass(typeName->AsText(), TypeOf<DataAsset>()) : expected;
    if (!type) return {};
    const Json* name = json.Find("name");
    DataAsset& asset = Lifecycle::Current().NewAsset(type, name ? name->AsText() : type.Name());

    const std::size_t before = _mistakes.size();
    reader.ReadFields(json, type, &asset, {"type", "name"});
    Finish(asset, reader);
    // An asset with mistakes is not kept, so the same text is read again, and its mistakes
    // reported again, at the next use.
    if (_mistakes.size() == before) _inPlace[key] = &asset;
    return &asset;
}

// Call this once all fields are read. If NotifyLoaded throws, the content check is skipped.
void ContentLibrary::Finish(Object& object, ValueReader& reader) {
    reader.Attempt([&] {
        Lifecycle::NotifyLoaded(object);
        Lifecycle::CheckContent(object, reader);
    });
}

}  // namespace QZ::Vorlund::Engine
