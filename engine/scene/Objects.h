#pragma once

#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"

namespace QZ::Vorlund::Engine {

/// An empty, active scene object: under `parent`, or else a root of the active scene.
Ref<GameObject> CreateGameObject(std::string name, const Ref<Transform>& parent = {});

/// Copies a template or any other subtree, keeping its local pose. References within it lead to
/// the copies. Its components are created and enabled before this returns.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = {});
Ref<GameObject> Instantiate(const Ref<GameObject>& original, Vector3 position, Quaternion rotation,
                            const Ref<Transform>& parent = {});

Ref<DataAsset> CreateAsset(Type type, std::string name);
template <class T>
Ref<T> CreateAsset(std::string name = {}) {
    return CreateAsset(CreatableType<T>(), std::move(name)).template As<T>();
}

/// A new asset with copies of the original's described fields.
Ref<DataAsset> DuplicateAsset(const Ref<DataAsset>& original);
template <class T>
Ref<T> Duplicate(const Ref<T>& original) {
    return DuplicateAsset(original).template As<T>();
}

/// Destroys a scene object with its subtree, a component or an asset at the end of the frame.
/// Both forms do nothing for an empty reference.
void Destroy(const Ref<Object>& object);
void DestroyImmediate(const Ref<Object>& object);

/// The root objects of every loaded scene.
std::vector<Ref<GameObject>> RootObjects();

/// The components of a class or interface on the active objects of every loaded scene. Slow.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : RootObjects()) {
        if (!root->ActiveSelf()) continue;
        for (const Ref<T>& each : root->GetComponentsInChildren<T>()) found.push_back(each);
    }
    return found;
}
template <class T>
Ref<T> FindComponent() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

/// The first object, active or not, with that name; "Name/Child" goes on down from it. Slow.
Ref<GameObject> FindGameObject(std::string_view path);

}  // namespace QZ::Vorlund::Engine
