#pragma once

#include "engine/scene/Transform.h"

namespace QZ::Vorlund::Engine {

class Scene;

/// A scene object: a named transform with components. A template is one that is in no loaded scene,
/// so it is never active.
class GameObject final : public Object, public ComponentLookup {
public:
    static void Describe(TypeBuilder<GameObject> type);
    ~GameObject() override;

    std::string Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down, joined by "/".
    std::string Path() const;
    std::string LogLabel() const override { return Path(); }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0 to 31; see `LayerNames`.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Ref<Transform> GetTransform() { return &_transform; }
    Ref<Scene> GetScene() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enabling or disabling callbacks of the subtree before it returns.
    void SetActive(bool active);
    bool IsBeingDestroyed() const { return _dying; }

    /// On an active object, the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(CreatableType<T>()));
    }
    Component& AddComponent(Type type);

private:
    friend class ComponentLookup;
    friend class Lifecycle;
    friend class Transform;

    GameObject(std::string name, Scene& scene);

    std::string _name;
    std::string _tag;
    Scene* _scene;
    Transform _transform;
    /// Owned. The transform is not among them.
    std::vector<Component*> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

}  // namespace QZ::Vorlund::Engine
