// Destruction: every callback runs while all that is going can still be reached. Only then do the
// references test false, and the memory stays until the frame is over.
#include "engine/scene/Lifecycle.h"

namespace QZ::Vorlund::Engine {

void Lifecycle::DestroyNow(Object& object) {
    const Type type = object.GetType();
    if (type == TypeOf<GameObject>()) return DestroyObject(static_cast<GameObject&>(object));
    if (type == TypeOf<Transform>()) {
        throw std::invalid_argument("A transform goes only with its object: " + object.LogLabel());
    }
    if (auto* component = dynamic_cast<Component*>(&object)) return DestroyComponent(*component);
    DestroyAsset(static_cast<DataAsset&>(object));
}

void Lifecycle::DestroyNow(const Shared<Scene>& scene, const Listener<>& emptied) {
    // Callbacks may add roots or children, so this repeats until a round finds nothing new. If the
    // only root makes another as it goes, the second round takes that one and the third finds
    // none.
    for (bool found = true; found;) {
        found = false;
        const std::size_t first = _pending.size();
        for (Transform* root = scene->_roots.first; root; root = root->_next) {
            found |= Condemn(*root->_gameObject);
        }
        NotifyFrom(first);
    }
    while (Transform* root = scene->_roots.first) {
        scene->_roots.Remove(*root);
        Bury(*root->_gameObject);
    }
    scene->_loaded = false;
    // The objects are gone by now, but references to the scene itself still hold.
    if (emptied) emptied();
    scene->Retire();
    _deadScenes.push_back(scene);
}

void Lifecycle::DestroyObject(GameObject& object) {
    // A call further up the stack is already destroying it and will finish the work.
    if (object._dying) return;
    // A callback may put new objects into the subtree; they go with it.
    for (bool found = true; found && object.IsAlive();) {
        const std::size_t first = _pending.size();
        found = Condemn(object);
        NotifyFrom(first);
    }
    if (!object.IsAlive()) return;  // A callback destroyed an ancestor.
    // Unlinked only after the callbacks, which could thus still reach the parent and siblings.
    Transform& transform = object._transform;
    (transform._parent ? transform._parent->_children : object._scene->_roots).Remove(transform);
    Bury(object);
}

/// Marks the subtree as dying and queues its components; false when all of it was dying already.
bool Lifecycle::Condemn(GameObject& object) {
    bool found = !std::exchange(object._dying, true);
    for (Component* component : object._components) {
        component->_dying = true;
        // A component that was never created gets no callbacks. One that has heard `WhenDestroyed`
        // is no longer marked as created, so a later round does not queue it again.
        if (component->_created) _pending.push_back(component);
    }
    for (Transform* child = object._transform.FirstChild(); child; child = child->_next) {
        // `|=` always makes the call, where `||` would skip the remaining children after the first
        // find.
        found |= Condemn(*child->_gameObject);
    }
    return found;
}

void Lifecycle::NotifyFrom(std::size_t first) {
    const std::size_t end = _pending.size();
    // Two passes: everything queued is disabled before the first `WhenDestroyed`, so none of it
    // hears that while another is still enabled.
    for (std::size_t i = first; i < end; ++i) Sync(*_pending[i]);
    for (std::size_t i = first; i < end; ++i) {
        Component& component = *_pending[i];
        // Clearing the flag first lets `WhenDestroyed` run once, even if a nested destruction has
        // queued the same component.
        if (!std::exchange(component._created, false)) continue;
        Guarded(&component, [&] { component.WhenDestroyed(); });
    }
    _pending.resize(first);
}

// Ends the references from the leaves up. A buried child can still be asked for its next sibling,
// because nothing is freed before `FreeMemory`. The components stay with their object and get no
// graveyard entry of their own.
void Lifecycle::Bury(GameObject& object) {
    for (Transform* child = object._transform.FirstChild(); child; child = child->_next) {
        Bury(*child->_gameObject);
    }
    for (Component* component : object._components) component->Retire();
    object._transform.Retire();
    object.Retire();
    object._activeInHierarchy = false;
    --_liveObjects;
    _graveyard.emplace_back(&object);
}

void Lifecycle::DestroyComponent(Component& component) {
    if (std::exchange(component._dying, true)) return;
    _pending.push_back(&component);
    NotifyFrom(_pending.size() - 1);
    component.Retire();
    // The object owns what is in its list, so the component must leave it before the graveyard
    // takes over.
    std::erase(component._gameObject->_components, &component);
    _graveyard.emplace_back(&component);
}

void Lifecycle::DestroyAsset(DataAsset& asset) {
    if (std::exchange(asset._dying, true)) return;
    Guarded(&asset, [&] { asset.WhenDestroyed(); });
    asset.Retire();
    // The last asset fills the gap: of slots 0 to 3, removing 1 moves the asset from 3 to 1. For
    // the last asset itself, this changes nothing.
    _assets.back()->_slot = asset._slot;
    _assets[asset._slot] = _assets.back();
    _assets.pop_back();
    _graveyard.emplace_back(&asset);
}

void Lifecycle::DestroyDoomed() {
    // The size is read anew each time, so what a callback dooms goes in this same call. An object
    // that has already gone with its parent gives null and is passed over.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (Object* object = _doomed[i].Get()) Guarded(object, [&] { DestroyNow(*object); });
    }
    _doomed.clear();
}

void Lifecycle::FreeMemory() {
    _graveyard.clear();
    _deadScenes.clear();
}

void Lifecycle::DestroyAssetsAndTemplates() {
    while (!_assets.empty()) DestroyAsset(*_assets.back());
    DestroyNow(_templates);
}

}  // namespace QZ::Vorlund::Engine
