#pragma once

#include "engine/scene/Scene.h"

namespace QZ::Vorlund::Engine {

/// A load or an unload that is under way.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
};

/// The loaded scenes. Loading is always additive.
class SceneManager {
public:
    SceneManager();

    /// Where new objects without a parent go: the oldest loaded scene, or an unnamed one.
    Ref<Scene> ActiveScene();
    /// The loaded scene of that name, if any.
    Ref<Scene> Find(const std::string& name) const;
    /// Oldest first; the last holds the objects that are kept across scenes.
    std::vector<Ref<Scene>> LoadedScenes() const;

    /// Builds the content's "@scenes/name", and creates and enables its objects. Throws a
    /// `ContentError`, with nothing loaded, when the scene is unknown or has mistakes.
    Ref<Scene> Load(const std::string& name);
    void Unload(const Ref<Scene>& scene);

    /// These two do the work at the start of the next frame. They yield nothing when the content
    /// has no such scene, or when no such scene is loaded.
    Shared<SceneOperation> LoadAsync(const std::string& name);
    Shared<SceneOperation> UnloadAsync(const std::string& name);

    /// Makes the object a root that no unloading touches.
    void KeepAcrossScenes(const Ref<GameObject>& object);

    /// Raised with a scene whose objects have all been destroyed, just before it goes itself.
    Event<Ref<Scene>> onSceneUnloaded;

private:
    friend class World;

    struct Request {
        std::string name;
        bool load;
        Shared<SceneOperation> operation;
    };

    Shared<SceneOperation> Enqueue(const std::string& name, bool load);
    void RunRequests();
    void UnloadAll();

    std::vector<Shared<Scene>> _scenes;
    Shared<Scene> _kept;
    std::vector<Request> _requests;
};

}  // namespace QZ::Vorlund::Engine
