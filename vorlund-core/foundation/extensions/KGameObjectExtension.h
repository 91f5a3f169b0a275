/*
 * Shortcuts for scene objects: finding and casting components, gathering a subtree, acting on
 * whole lists and reaching variables by key. The functions with Main in their names first follow
 * an object's TransformPointer to the end of its chain, and the collider helper does the same, so
 * callers get the object that is meant and not the one they hold. The list functions share the
 * Objects type, and of them the destroying ones also empty the caller's list.
 */
#pragma once

#include "engine/scene/LayerNames.h"
#include "vorlund-core/foundation/ICastableInterface.h"
#include "vorlund-core/foundation/extensions/KTransformExtension.h"
#include "vorlund-core/foundation/extensions/TransformPointer.h"
#include "vorlund-core/variables/IVariableOwner.h"

namespace QZ::Vorlund::Core {

namespace KGameObjectExtension {

using Objects = std::vector<Ref<GameObject>>;
using Engine::Destroy, Engine::DestroyImmediate;

/// The object at the end of this one's pointer chain, or itself.
inline Ref<GameObject> GetMainGameObject(const Ref<GameObject>& object) {
    const auto pointer = object->GetComponent<TransformPointer>();
    return pointer ? pointer->GetFinal()->GetGameObject() : object;
}

// Searches the object at the end of the pointer chain, whereas Get searches the one passed in.
template <class T>
Ref<T> GetMainComponent(const Ref<GameObject>& object) {
    return GetMainGameObject(object)->GetComponent<T>();
}
template <class T>
Ref<T> Get(const Ref<GameObject>& object) {
    return object->GetComponent<T>();
}
template <class T>
Ref<T> As(const Ref<Object>& object) {
    return object.As<T>();
}
template <class T>
Ref<T> InterfaceAs(const Ref<ICastableInterface>& object) {
    return object.As<T>();
}

// The components are gathered before the first call, so one that the action adds is neither passed
// to it nor returned. Without an action this is a plain search.
template <class T>
std::vector<Ref<T>> GetAllAndInvoke(const Ref<GameObject>& object, const Listener<Ref<T>>& action) {
    const std::vector<Ref<T>> components = object->GetComponents<T>();
    for (const Ref<T>& component : components) {
        if (action) action(component);
    }
    return components;
}

/// The active objects of the subtree, its root first.
inline Objects GetChildGameObjects(const Ref<GameObject>& object, bool dontIncludeParent) {
    Objects objects;
    for (const auto& each : object->GetComponentsInChildren<Transform>())
        objects.push_back(each->GetGameObject());
    // The root's own transform comes first in the search, so dropping the first entry leaves just
    // the objects below it.
    if (dontIncludeParent) objects.erase(objects.begin());
    return objects;
}
inline Objects GetChildGameObjects(const Ref<Component>& component) {
    return GetChildGameObjects(component->GetGameObject(), false);
}
// Holds at any depth, so a grandchild counts, but the object itself doesn't, and neither do
// inactive objects, which the gathering leaves out.
inline bool HasChild(const Ref<GameObject>& object, const Ref<GameObject>& candidate) {
    return std::ranges::count(GetChildGameObjects(object, true), candidate) > 0;
}

template <class T>
void DestroyAll(std::vector<Ref<T>>& objects) {
    // The references are dropped right after, so the caller's list can't go on handing out
    // destroyed objects.
    for (const Ref<T>& object : objects) Destroy(object);
    objects.clear();
}
inline void DestroyAllGameObjects(Objects& objects) {
    DestroyAll(objects);
}
inline void SetActiveAll(const Objects& objects, bool active) {
    // Walks a copy, because switching an object can run code that changes the caller's list, which
    // would invalidate the iterators of this loop.
    for (const Ref<GameObject>& object : Objects(objects)) object->SetActive(active);
}
inline void SetLayer(const Objects& objects, std::string_view layerName) {
    for (const Ref<GameObject>& object : objects) object->SetLayer(LayerNames::NumberOf(layerName));
}

// `holder` is a scene object or a component. Both throw when it has no variable owner.
template <class T>
T GetVariableValue(const auto& holder, IVariableOwner::Key key) {
    return holder->template GetComponent<IVariableOwner>()->GetVariableValue(key).template As<T>();
}
// The type is deduced from the value, so 1 is stored as an int and 1.0f as a float. Reading can't
// deduce it, and the caller has to name it.
template <class T>
void SetVariableValue(const auto& holder, IVariableOwner::Key key, const T& value) {
    holder->template GetComponent<IVariableOwner>()->SetVariableValue(key, Any(value));
}

}  // namespace KGameObjectExtension

namespace KColliderExtension {

/// The transform that a collider stands for.
inline Ref<Transform> GetPointedRootTransform(const Ref<Component>& collider) {
    // A collider whose object has no TransformPointer stands for its own transform.
    return KGameObjectExtension::GetMainGameObject(collider->GetGameObject())->GetTransform();
}

}  // namespace KColliderExtension

}  // namespace QZ::Vorlund::Core
