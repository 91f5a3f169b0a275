#include "vorlund-core/foundation/development/Gatherer.h"

#include "vorlund-core/foundation/time/Singletons.h"

namespace QZ::Vorlund::Core {

void PersistentObject::Describe(TypeBuilder<PersistentObject> type) {
    type.Base<Component>().RunsAt(-10001);
}

Ref<PersistentObject> PersistentObject::Instance() {
    return Service<SingletonSlot<PersistentObject>>().instance;
}

void PersistentObject::WhenCreated() {
    if (Instance()) return Destroy(GetGameObject());
    Service<SingletonSlot<PersistentObject>>().instance = this;
    Service<SceneManager>().KeepAcrossScenes(GetGameObject());
}

std::vector<Ref<GameObject>> Gatherer::GetAllGameObjects() {
    std::vector<Ref<GameObject>> objects;
    const auto gather = [&](const Ref<GameObject>& root) {
        for (const auto& each : root->GetComponentsInChildren<Transform>(true))
            objects.push_back(each->GetGameObject());
    };

    std::vector<Ref<Scene>> scenes = Service<SceneManager>().LoadedScenes();
    scenes.pop_back();  // The holder of the kept objects.
    Log::Info(fmt::format("Getting All Game Objects of {} Scene(s)", scenes.size()));
    for (const Ref<Scene>& scene : scenes) {
        const std::vector<Ref<GameObject>> roots = scene->RootObjects();
        Log::Info("Getting All game objects of " + scene->Name());
        Log::Info(fmt::format("Root count = {}", roots.size()));
        std::ranges::for_each(roots, gather);
    }
    if (const auto persistent = PersistentObject::Instance()) gather(persistent->GetGameObject());
    return objects;
}

}  // namespace QZ::Vorlund::Core
