#pragma once

#include "engine/inject/DiContainer.h"

namespace QZ::Vorlund::Engine {

/// Declares bindings when its context installs.
class MonoInstaller : public Component {
public:
    virtual void InstallBindings() = 0;

    Ref<DiContainer> Container() const { return _container; }
    void SetContainer(const Ref<DiContainer>& container) { _container = container; }

private:
    Ref<DiContainer> _container;
};

/// Owns a container. Its start-up is: run the installers (those on its own object, then the listed
/// ones); inject the components that it covers; raise `onPostResolve`; initialize the services.
class Context : public Component {
public:
    static void Describe(TypeBuilder<Context> type);

    /// Empty until it has installed.
    Ref<DiContainer> Container() const { return _container; }
    bool HasInstalled() const { return static_cast<bool>(_container); }
    /// True from just before `onPostResolve`.
    bool IsInitialized() const { return _initialized; }

    /// Both do nothing the second time.
    void Install(const Ref<DiContainer>& parent);
    void Run();

    Event<> onPostInstall;
    Event<> onPostResolve;

protected:
    virtual std::vector<Ref<GameObject>> CoveredRoots() const = 0;
    void WhenDestroyed() override;

private:
    void InjectSubtree(const Ref<GameObject>& object);

    std::vector<Ref<MonoInstaller>> _installers;
    Shared<DiContainer> _container;
    bool _running = false;
    bool _initialized = false;
};

/// Covers its scene, and starts up before the scene's other components are created.
class SceneContext : public Context {
public:
    static void Describe(TypeBuilder<SceneContext> type);

    /// The context on the first root object of the scene that has one.
    static Ref<SceneContext> Of(const Ref<Scene>& scene);
    /// Installs under the parent scene's container, if there is one.
    void Install();

private:
    std::vector<Ref<GameObject>> CoveredRoots() const override;
    void WhenCreated() override;

    /// A loaded scene whose services this one can use too.
    std::string _parentScene;
};

/// Covers its own subtree. The context around it starts it up.
class GameObjectContext : public Context {
private:
    std::vector<Ref<GameObject>> CoveredRoots() const override { return {GetGameObject()}; }
};

}  // namespace QZ::Vorlund::Engine
