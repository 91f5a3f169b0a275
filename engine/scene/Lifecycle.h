#pragma once

#include <memory>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace QZ::Vorlund::Engine {

/// Makes, switches and destroys the world's objects, and gives them their callbacks in order.
/// This is the engine's inside; other layers use `Objects.h`.
class Lifecycle {
public:
    static Lifecycle& Current();

    Scheduler& GetScheduler() { return _scheduler; }
    /// Holds the templates, and is never awakened.
    Scene& TemplateScene() { return *_templates; }

    // These run no callback.
    static GameObject& NewObject(std::string name, Transform* parent, Scene& scene);
    static Component& Attach(GameObject& object, Type type);
    static void Move(GameObject& object, Transform* parent, Scene& scene);
    DataAsset& NewAsset(Type type, std::string name);

    /// Copies a subtree or an asset, once the original has heard `WhenStoring`. The copy has heard
    /// `WhenLoaded`, and nothing else yet.
    GameObject& Clone(GameObject& original, Transform* parent, Scene& scene);
    DataAsset& Clone(DataAsset& original);
    static void NotifyLoaded(Object& object) { object.WhenLoaded(); }
    static void NotifyStoring(Object& object) { object.WhenStoring(); }
    static void CheckContent(Object& object, ValueReader& reader) { object.CheckContent(reader); }

    /// Marks a scene loaded, and creates and enables what is active in it.
    void Awaken(Scene& scene);
    /// Brings a subtree in line with its active flags.
    void Refresh(GameObject& root);
    /// Gives a component the creation, enabling or disabling callback that it is owed.
    void Sync(Component& component);

    void DestroyNow(Object& object);
    /// `emptied` is called between the end of the objects and that of the scene.
    void DestroyNow(const Shared<Scene>& scene, const Listener<>& emptied = {});
    void DestroyLater(const Ref<Object>& object) { _doomed.push_back(object); }
    void DestroyDoomed();
    /// Frees what has been destroyed. Only between frames.
    void FreeMemory();
    void DestroyAssetsAndTemplates();

    /// How many scene objects and data assets exist.
    std::size_t LiveCount() const { return _liveObjects + _assets.size(); }

private:
    using Pairs = std::vector<std::pair<Component*, Component*>>;

    static GameObject& CloneShape(GameObject& original, Transform* parent, Scene& scene,
                                  class Copier& copier, Pairs& components);
    void Propagate(GameObject& object, bool parentActive);
    void SyncFrom(std::size_t first);

    bool Condemn(GameObject& object);
    void NotifyFrom(std::size_t first);
    void Bury(GameObject& object);
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    void DestroyAsset(DataAsset& asset);

    Scheduler _scheduler;
    Shared<Scene> _templates = MakeShared<Scene>("[Templates]");
    std::vector<DataAsset*> _assets;
    std::size_t _liveObjects = 0;
    /// Components that are owed callbacks. Nested operations stack their own on top.
    std::vector<Component*> _pending;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
    std::vector<Shared<Scene>> _deadScenes;
};

}  // namespace QZ::Vorlund::Engine
