/*
 * Starts up the containers of scenes and object subtrees. Install creates the container and lets
 * the installers bind into it; Run then injects the covered objects and initializes the services,
 * so it needs Install to have come first. A context found further down takes over its own subtree,
 * with the outer container as its parent.
 */
#include "engine/inject/Context.h"

#include "engine/scene/SceneManager.h"

namespace QZ::Vorlund::Engine {

void Context::Describe(TypeBuilder<Context> type) {
    type.Base<Component>().Field("installers", &Context::_installers);
}

void Context::Install(const Ref<DiContainer>& parent) {
    if (_container) return;
    _container = MakeShared<DiContainer>(parent);
    // A set, so that an installer that is both on this object and in the list runs once, at its
    // first place.
    OrderedSet<Ref<MonoInstaller>> installers;
    for (const auto& installer : GetComponents<MonoInstaller>()) installers.Add(installer);
    for (const auto& installer : _installers) installers.Add(installer);
    for (const Ref<MonoInstaller>& installer : installers) {
        Guarded(installer ? installer.Target() : this, [&] {
            installer->SetContainer(_container);
            installer->InstallBindings();
        });
    }
    onPostInstall.Raise();
}

void Context::Run() {
    // Marked at the start, so that a call made during injection returns at once, while
    // IsInitialized is still false.
    if (std::exchange(_running, true)) return;
    for (const Ref<GameObject>& root : CoveredRoots()) InjectSubtree(root);
    _initialized = true;
    Guarded(this, [&] { onPostResolve.Raise(); });
    _container->InitializeServices();
}

void Context::WhenDestroyed() {
    if (_container) _container->DisposeServices();
}

void Context::InjectSubtree(const Ref<GameObject>& object) {
    // A GameObjectContext covers its own object and meets itself here. Without the second test it
    // would call its own Run, which returns at once, and its subtree would get no injection.
    if (const auto inner = object->GetComponent<GameObjectContext>(); inner && inner != this) {
        inner->Install(_container);
        return inner->Run();
    }
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        Guarded(component.Get(), [&] { _container->Inject(*component); });
    }
    for (const Ref<Transform>& child : object->GetTransform()->Children()) {
        InjectSubtree(child->GetGameObject());
    }
}

void SceneContext::Describe(TypeBuilder<SceneContext> type) {
    type.Base<Context>().RunsAt(-9999).Field("parentScene", &SceneContext::_parentScene);
}

Ref<SceneContext> SceneContext::Of(const Ref<Scene>& scene) {
    if (!scene) return {};
    for (const Ref<GameObject>& root : scene->RootObjects()) {
        if (auto context = root->GetComponent<SceneContext>()) return context;
    }
    return {};
}

void SceneContext::Install() {
    if (HasInstalled()) return;
    Ref<SceneContext> parent;
    if (!_parentScene.empty()) {
        parent = Of(Service<SceneManager>().Find(_parentScene));
        if (!parent) Log::Error("No scene \"" + _parentScene + "\" with a context is loaded", this);
    }
    // The parent's container is empty until that context has installed, so the parent scene must
    // start up first for its services to be found.
    Context::Install(parent ? parent->Container() : nullptr);
}

std::vector<Ref<GameObject>> SceneContext::CoveredRoots() const {
    return GetGameObject()->GetScene()->RootObjects();
}

void SceneContext::WhenCreated() {
    Install();
    Run();
}

}  // namespace QZ::Vorlund::Engine
