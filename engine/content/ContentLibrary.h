#pragma once

#include "engine/content/ContentIndex.h"
#include "engine/scene/Scene.h"

namespace QZ::Vorlund::Engine {

class DataAsset;

/// A load met mistakes. The message holds them all, one to a line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The world's content; see docs/content.md. An asset or a template is loaded on first use and
/// kept, and a scene is built afresh each time.
class ContentLibrary {
public:
    /// Adds every .json file below the folder.
    void AddFolder(const std::string& folder);
    /// Adds one file by its text; `path` is like "keys/actors.json".
    void AddFile(const std::string& path, std::string_view text);

    /// An asset, or a template as `GameObject` or as a component of its root. Throws a
    /// `ContentError` when it is unknown, of another class, or has mistakes.
    template <class T>
    Ref<T> Get(const std::string& reference) {
        Ref<T> result;
        Get(reference, TypeOf<Ref<T>>(), &result);
        return result;
    }
    /// The same, but yields nothing for an unknown reference.
    template <class T>
    Ref<T> Find(const std::string& reference) {
        return _index.Find(reference) ? Get<T>(reference) : nullptr;
    }

    bool HasScene(const std::string& name) const;
    /// Every scene's name, as `SceneManager::Load` takes it.
    std::vector<std::string> SceneNames() const;
    /// Fills a scene that is not awake yet. Use `SceneManager::Load`.
    void BuildScene(const std::string& name, Scene& scene);

    /// Loads everything, without running any of it, and returns every mistake.
    std::vector<std::string> CheckAll();

private:
    friend class ObjectBuilder;
    friend class ValueReader;

    void Get(const std::string& reference, Type type, void* result);
    /// Runs a load. The outermost one throws what it and all those within it have found.
    void Loading(const Listener<>& load);
    Ref<Object> Load(ContentEntry& entry);
    void LoadAsset(ContentEntry& entry, const std::vector<ContentEntry*>& lineage);
    Ref<Object> LoadInPlace(const Json& json, Type expected, const ValueReader& outer);
    static void Finish(Object& object, ValueReader& reader);

    ContentIndex _index;
    /// Assets that are written in place, by their text: each is made once.
    OrderedMap<std::string, Ref<Object>> _inPlace;
    /// What the load that is under way has found; the same mistake may be met more than once.
    std::vector<std::string> _mistakes;
    int _depth = 0;
};

}  // namespace QZ::Vorlund::Engine
