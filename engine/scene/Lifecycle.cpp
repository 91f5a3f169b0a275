// Making objects, and switching them on and off.
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/reflect/Copier.h"

namespace QZ::Vorlund::Engine {

namespace {

template <class T>
T& Create(Type type) {
    // Checked before the object is made, so that the cast below cannot be wrong.
    if (!type.Members().createObject || !type.IsA(TypeOf<T>())) {
        throw std::invalid_argument(type.Name() + " cannot be made as a " + TypeOf<T>().Name());
    }
    return static_cast<T&>(*type.Members().createObject());
}

}  // namespace

GameObject& Lifecycle::NewObject(std::string name, Transform* parent, Scene& scene) {
    // A parent decides the scene; `scene` counts only for a root. The object starts inactive,
    // whatever its parent is, until `Refresh` or `Awaken` reaches it.
    auto& object = *new GameObject(std::move(name), parent ? *parent->_gameObject->_scene : scene);
    object._transform._parent = parent;
    (parent ? parent->_children : scene._roots).Append(object._transform);
    ++Current()._liveObjects;
    return object;
}

Component& Lifecycle::Attach(GameObject& object, Type type) {
    auto& component = Create<Component>(type);
    component._type = type;
    component._gameObject = &object;
    component._scriptOrder = type.Members().scriptOrder;
    return *object._components.emplace_back(&component);
}

// Changes only the links and the scene; the active flags stay as they are until `Refresh`. The old
// parent must still be set when the transform leaves its list, because it tells which list that
// is.
void Lifecycle::Move(GameObject& object, Transform* parent, Scene& scene) {
    Transform& transform = object._transform;
    (transform._parent ? transform._parent->_children : object._scene->_roots).Remove(transform);
    (parent ? parent->_children : scene._roots).Append(transform);
    transform._parent = parent;
    transform.Invalidate();
    // Within one scene, the whole subtree already points to the right one.
    if (object._scene == &scene) return;
    const auto enter = [&](const auto& self, Transform& each) -> void {
        each._gameObject->_scene = &scene;
        for (auto* child = each.FirstChild(); child; child = child->_next) self(self, *child);
    };
    enter(enter, transform);
}

DataAsset& Lifecycle::NewAsset(Type type, std::string name) {
    auto& asset = Create<DataAsset>(type);
    asset._type = type;
    asset._name = std::move(name);
    // The asset's index in `_assets`, by which `DestroyAsset` removes it without a search.
    asset._slot = _assets.size();
    return *_assets.emplace_back(&asset);
}

// Works in passes over the whole subtree: build the shape, let the originals store, copy the
// fields, then report them loaded. No pass may start before the one ahead of it is through, since
// components can refer to each other in any direction.
GameObject& Lifecycle::Clone(GameObject& original, Transform* parent, Scene& scene) {
    // Otherwise the walk over the original's children would run into the copy that it is just
    // building.
    if (parent && parent->IsChildOf(&original._transform)) {
        throw std::invalid_argument(original.Path() + " cannot be copied into itself");
    }
    Pairs components;
    components.reserve(32);
    GameObject* copy;
    {
        Copier copier;
        // Registers every original with its copy before any field is copied, so a reference to a
        // later sibling is redirected as well as one to an earlier object.
        copy = &CloneShape(original, parent, scene, copier, components);
        for (const auto& [from, to] : components) Guarded(from, [&] { NotifyStoring(*from); });
        // An engine object's classes all start at the same address.
        for (const auto& [from, to] : components) copier.Copy(from->_type, to, from);
    }
    for (const auto& [from, to] : components) Guarded(to, [&] { NotifyLoaded(*to); });
    return *copy;
}

GameObject& Lifecycle::CloneShape(GameObject& original, Transform* parent, Scene& scene,
                                  Copier& copier, Pairs& components) {
    GameObject& copy = NewObject(original._name, parent, scene);
    if (!original._tag.empty()) copy._tag = original._tag;
    // The flags are written directly, not through the setters, so no callback runs while the copy
    // is incomplete.
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._transform._local = original._transform._local;
    copier.Redirect(original, copy);
    copier.Redirect(original._transform, copy._transform);
    copy._components.reserve(original._components.size());
    for (Component* from : original._components) {
        copier.Redirect(*from, *components.emplace_back(from, &Attach(copy, from->_type)).second);
    }
    for (Transform* child = original._transform.FirstChild(); child; child = child->_next) {
        CloneShape(*child->_gameObject, &copy._transform, scene, copier, components);
    }
    return copy;
}

DataAsset& Lifecycle::Clone(DataAsset& original) {
    Guarded(&original, [&] { NotifyStoring(original); });
    DataAsset& copy = NewAsset(original._type, original._name);
    Copier().Copy(original._type, &copy, &original);
    NotifyLoaded(copy);
    return copy;
}

void Lifecycle::Awaken(Scene& scene) {
    scene._loaded = true;
    // Callbacks can start further operations that use `_pending` too. Each one works only from its
    // own start index and cuts the list back to it at the end.
    const std::size_t first = _pending.size();
    for (Transform* root = scene._roots.first; root; root = root->_next) {
        Propagate(*root->_gameObject, true);
    }
    SyncFrom(first);
}

void Lifecycle::Refresh(GameObject& root) {
    const Transform* parent = root._transform._parent;
    const std::size_t first = _pending.size();
    // For a root, the scene's loaded flag stands in for an active parent. This is what keeps
    // templates inactive.
    Propagate(root, parent ? parent->_gameObject->_activeInHierarchy : root._scene->_loaded);
    SyncFrom(first);
}

void Lifecycle::Propagate(GameObject& object, bool parentActive) {
    const bool active = parentActive && object._activeSelf;
    // What lies below depends only on this flag and on its own flags, so an unchanged flag ends
    // the walk. An inactive new copy therefore queues nothing.
    if (object._activeInHierarchy == active) return;
    object._activeInHierarchy = active;
    // Only queued here: the flags of the whole subtree are settled before the first callback can
    // look at them.
    for (Component* component : object._components) _pending.push_back(component);
    for (Transform* child = object._transform.FirstChild(); child; child = child->_next) {
        Propagate(*child->_gameObject, active);
    }
}

void Lifecycle::SyncFrom(std::size_t first) {
    const auto order = &Component::_scriptOrder;
    const std::span owed = std::span(_pending).subspan(first);
    // Stable, so that equal orders keep their place in the hierarchy: A, B, C with orders 0, -5, 0
    // run as B, A, C.
    if (!std::ranges::is_sorted(owed, {}, order)) std::ranges::stable_sort(owed, {}, order);
    // Goes by index, because a callback may grow the vector and move its storage, which would
    // leave `owed` dangling. A component that an earlier callback destroyed is still in memory,
    // and `Sync` finds it dying.
    for (std::size_t i = first, end = _pending.size(); i < end; ++i) Sync(*_pending[i]);
    _pending.resize(first);
}

// Compares what the component has been told with what is true now. It asks `active` again after
// each callback, since the callback may have switched the object off or destroyed the component.
void Lifecycle::Sync(Component& component) {
    const auto active = [&] {
        return component._gameObject->_activeInHierarchy && !component._dying;
    };
    if (!component._created && active()) {
        // Set before the call, so that a nested `Sync` does not create it a second time.
        component._created = true;
        Guarded(&component, [&] { component.WhenCreated(); });
    }
    // Routines end when the object goes inactive, but not when just the component is disabled.
    if (component._hasRoutines && !active()) component.StopAllRoutines();

    const bool live = active() && component._enabled;
    // Records the new state before the callback, so a nested `Sync` sees only further changes. A
    // disabled component on an active object is created but stops here.
    if (std::exchange(component._live, live) == live) return;
    if (live) {
        // Scheduled first: if the callback disables the component, the nested `Sync` takes it out
        // again.
        _scheduler.Add(component);
        Guarded(&component, [&] { component.WhenEnabled(); });
    } else {
        _scheduler.Remove(component);
        Guarded(&component, [&] { component.WhenDisabled(); });
    }
}

}  // namespace QZ::Vorlund::Engine
