/*
 * Keeps the loaded scenes in a list, oldest first, and beside it one more scene for objects that
 * outlive them. Loads and unloads happen at once, or wait as requests that `World::Tick` has run
 * before the frame's first starts. A scene enters the list once it is fully built and before its
 * objects awaken, and leaves it before they are destroyed.
 */
#include "engine/scene/SceneManager.h"

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"

namespace QZ::Vorlund::Engine {

std::vector<Ref<GameObject>> Scene::RootObjects() const {
    std::vector<Ref<GameObject>> roots;
    for (Transform* root = _roots.first; root; root = root->NextSibling()) {
        roots.push_back(root->GetGameObject());
    }
    return roots;
}

// The kept scene stays out of `_scenes`, so `Find` and `ActiveScene` do not yield it and `Unload`
// passes it by.
SceneManager::SceneManager() : _kept(MakeShared<Scene>("[Kept]")) {
    Lifecycle::Current().Awaken(*_kept);
}

Ref<Scene> SceneManager::ActiveScene() {
    // The new scene is listed before it is awakened, so a nested call finds it and does not make a
    // second one.
    if (_scenes.empty()) Lifecycle::Current().Awaken(*_scenes.emplace_back(MakeShared<Scene>("")));
    return _scenes.front();
}

Ref<Scene> SceneManager::Find(const std::string& name) const {
    for (const Shared<Scene>& scene : _scenes) {
        if (scene->Name() == name) return scene;
    }
    return {};
}

std::vector<Ref<Scene>> SceneManager::LoadedScenes() const {
    std::vector<Ref<Scene>> scenes(_scenes.begin(), _scenes.end());
    scenes.push_back(_kept);
    return scenes;
}

Ref<Scene> SceneManager::Load(const std::string& name) {
    const auto scene = MakeShared<Scene>(name);
    try {
        Service<ContentLibrary>().BuildScene(name, *scene);
    } catch (...) {
        // The half-built scene is not listed yet, so its objects are destroyed here before the
        // error goes on to the caller.
        Lifecycle::Current().DestroyNow(scene);
        throw;
    }
    _scenes.push_back(scene);
    Lifecycle::Current().Awaken(*scene);
    return scene;
}

void SceneManager::Unload(const Ref<Scene>& scene) {
    const auto found = std::ranges::find(_scenes, scene.Get(), &Shared<Scene>::Get);
    if (found == _scenes.end()) return;
    // Keeps the scene alive after it leaves the list, through the destruction and the event.
    const Shared<Scene> going = *found;
    _scenes.erase(found);
    Lifecycle::Current().DestroyNow(
        going, [&] { Guarded(going.Get(), [&] { onSceneUnloaded.Raise(going); }); });
}

Shared<SceneOperation> SceneManager::LoadAsync(const std::string& name) {
    return Service<ContentLibrary>().HasScene(name) ? Enqueue(name, true) : nullptr;
}

Shared<SceneOperation> SceneManager::UnloadAsync(const std::string& name) {
    return Find(name) ? Enqueue(name, false) : nullptr;
}

void SceneManager::KeepAcrossScenes(const Ref<GameObject>& object) {
    object->GetTransform()->SetParent({});
    // `SetParent` does nothing for a dying object, and what it sets off may doom one, so this is
    // asked after it.
    if (!object->IsBeingDestroyed()) Lifecycle::Move(*object, nullptr, *_kept);
}

Shared<SceneOperation> SceneManager::Enqueue(const std::string& name, bool load) {
    _requests.push_back({name, load, MakeShared<SceneOperation>()});
    return _requests.back().operation;
}

void SceneManager::RunRequests() {
    // The queue is emptied first: a request made by a callback waits for the next call and cannot
    // disturb this loop.
    for (const Request& request : std::exchange(_requests, {})) {
        Guarded(nullptr, [&] {
            if (request.load) {
                Load(request.name);
            } else {
                // The name is looked up only now. If two unloads of one loaded scene are queued,
                // the second finds nothing and `Unload` returns.
                Unload(Find(request.name));
            }
        });
        *request.operation = {.progress = 1, .isDone = true};
    }
}

void SceneManager::UnloadAll() {
    // A destroy callback may make new objects, in either place.
    do {
        while (!_scenes.empty()) Unload(_scenes.back());
        // The list is a copy of references, and destroying one root may take another with it,
        // hence the test.
        for (const Ref<GameObject>& root : _kept->RootObjects()) {
            if (root) Lifecycle::Current().DestroyNow(*root);
        }
    } while (!_scenes.empty() || !_kept->RootObjects().empty());
}

}  // namespace QZ::Vorlund::Engine
