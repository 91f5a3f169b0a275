#pragma once

#include "engine/inject/Context.h"
#include "vorlund-core/registries/ModelRegistries.h"

namespace QZ::Vorlund::Core {

class GameObjectEvents;

/// Keeps its own object, or one below it, in a registry: from the initialization of its context
/// until that object or the installer is destroyed.
class RegistryInstaller : public MonoInstaller, public IInitializable {
public:
    static void Describe(TypeBuilder<RegistryInstaller> type);

    bool IsSelf() const { return _gameObject == GetGameObject(); }
    /// For editing tools: true only for another object whose events are known.
    bool IsEventsValid(const Ref<GameObjectEvents>& events, std::string& message) const;

    void Initialize() override;

protected:
    virtual void Register() = 0;
    virtual void Unregister() = 0;

    Ref<GameObject> _gameObject;
    Ref<GameObjectKey> _type;

private:
    void CheckContent(ValueReader& reader) override;
    void WhenDestroyed() override;
    void OnTrackedDestroyed();

    Ref<GameObjectEvents> _gameObjectEvents;
};

class GameObjectRegistryInstaller : public RegistryInstaller {
public:
    static void Describe(TypeBuilder<GameObjectRegistryInstaller> type);
    void InstallBindings() override;

private:
    void Register() override;
    void Unregister() override;

    Ref<IModelGameObjectRegistry> _model;
};

/// Registers the actor on the tracked object.
class ActorRegistryInstaller : public RegistryInstaller {
public:
    static void Describe(TypeBuilder<ActorRegistryInstaller> type);
    void InstallBindings() override;

private:
    void Register() override;
    void Unregister() override;

    Ref<IModelActorRegistry> _model;
    Ref<Actor> _actor;
};

}  // namespace QZ::Vorlund::Core
