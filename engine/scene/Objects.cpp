/*
 * The functions by which other layers make, copy, find and destroy objects, mostly by handing the
 * work to the current lifecycle. Making a scene object takes two steps: it is first built without
 * creation or enabling callbacks, then refreshed, which runs them. Whatever those callbacks should
 * see must be set between the two. Searches cover the loaded scenes only, so they do not find
 * templates.
 */
#include "engine/scene/Objects.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace QZ::Vorlund::Engine {

namespace {

// Without a parent, there must be an active scene, as the result is dereferenced unchecked.
Scene& SceneUnder(const Ref<Transform>& parent) {
    return parent ? *parent->GetGameObject()->GetScene() : *Service<SceneManager>().ActiveScene();
}

GameObject& Clone(const Ref<GameObject>& original, const Ref<Transform>& parent) {
    return Lifecycle::Current().Clone(*original, parent.Get(), SceneUnder(parent));
}

Ref<GameObject> Activated(GameObject& object) {
    Lifecycle::Current().Refresh(object);
    return &object;
}

// Searches depth first. A matching name counts only if the rest of the path is found from it too:
// for "Arm/Hand", an Arm without a Hand is passed over and the search goes on below it.
Ref<Transform> FindBelow(Transform& transform, std::string_view name, std::string_view rest) {
    if (transform.Name() == name) {
        if (Ref<Transform> found = transform.Find(rest)) return found;
    }
    for (Transform* child = transform.FirstChild(); child; child = child->NextSibling()) {
        if (Ref<Transform> found = FindBelow(*child, name, rest)) return found;
    }
    return {};
}

}  // namespace

Ref<GameObject> CreateGameObject(std::string name, const Ref<Transform>& parent) {
    return Activated(Lifecycle::NewObject(std::move(name), parent.Get(), SceneUnder(parent)));
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent) {
    return Activated(Clone(original, parent));
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, Vector3 position, Quaternion rotation,
                            const Ref<Transform>& parent) {
    GameObject& copy = Clone(original, parent);
    // Posed before activation, so `WhenCreated` and `WhenEnabled` see the new place. `WhenLoaded`
    // has already run with the original's pose.
    copy.GetTransform()->SetPositionAndRotation(position, rotation);
    return Activated(copy);
}

Ref<DataAsset> CreateAsset(Type type, std::string name) {
    DataAsset& asset = Lifecycle::Current().NewAsset(type, std::move(name));
    // An asset has no active state, so this is the only callback it is due here.
    Lifecycle::NotifyLoaded(asset);
    return &asset;
}

Ref<DataAsset> DuplicateAsset(const Ref<DataAsset>& original) {
    return &Lifecycle::Current().Clone(*original);
}

void Destroy(const Ref<Object>& object) {
    if (object) Lifecycle::Current().DestroyLater(object);
}

void DestroyImmediate(const Ref<Object>& object) {
    if (object) Lifecycle::Current().DestroyNow(*object);
}

std::vector<Ref<GameObject>> RootObjects() {
    std::vector<Ref<GameObject>> roots;
    for (const Ref<Scene>& scene : Service<SceneManager>().LoadedScenes()) {
        for (const Ref<GameObject>& root : scene->RootObjects()) roots.push_back(root);
    }
    return roots;
}

Ref<GameObject> FindGameObject(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // "Arm/Hand" splits into "Arm" and "Hand". For "Arm" alone, the minimum gives 3 instead of 4,
    // since `substr` throws when it starts past the end.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (const Ref<GameObject>& root : RootObjects()) {
        if (auto found = FindBelow(*root->GetTransform(), name, rest))
            return found->GetGameObject();
    }
    return {};
}

}  // namespace QZ::Vorlund::Engine
