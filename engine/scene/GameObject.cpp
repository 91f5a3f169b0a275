/*
 * Holds a scene object's name, layer, switch and components, and leaves the effects of switching
 * and adding to `Lifecycle`. The object owns its components through plain pointers, while its
 * transform is a member.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"

namespace QZ::Vorlund::Engine {

void GameObject::Describe(TypeBuilder<GameObject> type) {
    type.Base<Object>()
        .Method("SetActive", &GameObject::SetActive)
        .Method("ActiveSelf", &GameObject::ActiveSelf)
        .Method("GetTransform", &GameObject::GetTransform);
}

GameObject::GameObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {
    // The object and its transform both point here, so that lookups work from either.
    _gameObject = _transform._gameObject = this;
    _type = TypeOf<GameObject>();
    _transform._type = TypeOf<Transform>();
}

GameObject::~GameObject() {
    for (Component* component : _components) delete component;
}

std::string GameObject::Path() const {
    // A lamp under a root named Hall gives "Hall/Lamp".
    return _transform._parent ? _transform._parent->_gameObject->Path() + "/" + _name : _name;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("A layer is a number from 0 to 31");
    _layer = layer;
    // Listeners to the transform hear of a layer change too, even when the number stays the same.
    _transform.onChanged.Raise();
}

Ref<Scene> GameObject::GetScene() const {
    return _scene;
}

void GameObject::SetActive(bool active) {
    // `Refresh` runs on a real change only, and finds the new value already set.
    if (std::exchange(_activeSelf, active) != active) Lifecycle::Current().Refresh(*this);
}

Component& GameObject::AddComponent(Type type) {
    if (_dying) throw std::invalid_argument(Path() + " is being destroyed: it takes no component");
    Component& component = Lifecycle::Attach(*this, type);
    Lifecycle::Current().Sync(component);
    return component;
}

}  // namespace QZ::Vorlund::Engine
