#include "vorlund-core/registries/Installers.h"

#include "vorlund-core/foundation/time/TimeControl.h"
#include "vorlund-core/registries/ModelRegistries.h"

namespace QZ::Vorlund::Core {

namespace {

/// The installer is given the container and injected before it binds, so it may bind with what
/// the container already has.
void Plug(MonoInstaller& installer, const Ref<DiContainer>& container) {
    installer.SetContainer(container);
    container->Inject(installer);
    installer.InstallBindings();
}

}  // namespace

void MainInstaller::InstallBindings() {
    Container()->BindSingle<TimeControl, ITimeControl, IInitializable, IDisposable>();
}

void ModelGameObjectRegistryInstaller::InstallBindings() {
    Container()->BindSingle<ModelGameObjectRegistry, IModelGameObjectRegistry>();
}

void ModelActorRegistryInstaller::InstallBindings() {
    Container()->BindSingle<ModelActorRegistry, IModelActorRegistry>();
}

void PluggableInstaller::Describe(TypeBuilder<PluggableInstaller> type) {
    type.Base<MonoInstaller>().Field("_monoInstaller", &PluggableInstaller::_monoInstaller);
}

// One might expect every listed installer to be run as it comes. One that lists itself would run
// itself without end, so it says so there and the others are run all the same.
void PluggableInstaller::InstallBindings() {
    if (_installing) return Log::Error("The pluggable installer lists itself", this);
    const ScopedValue installing(_installing, true);
    for (const Ref<MonoInstaller>& installer : _monoInstaller) Plug(*installer, Container());
}

void PluggableInstallerGroup::InstallBindings() {
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (const auto installer = child->GetComponent<PluggableInstaller>()) {
            Log::Info("Installing " + installer->Name());
            Plug(*installer, Container());
        }
    }
}

void SceneContextAutoInstall::WhenCreated() {
    const auto context = GetComponent<GameObjectContext>();
    if (!context || context->IsInitialized()) return;
    const Ref<SceneContext> sceneContext = SceneContext::Of(GetGameObject()->GetScene());
    // One might expect the object's context to be installed into the scene's all the same. A scene
    // without a context has nothing to install it into, so the object says so and stays as it is.
    if (!sceneContext) return Log::Error("The scene has no context to install into", this);

    if (!sceneContext->HasInstalled()) {
        sceneContext->Install();
        Log::Info(sceneContext->Container()->LogLabel());
        Log::Info("Installed Self");
    }
    context->Install(sceneContext->Container());
    context->Run();
}

}  // namespace QZ::Vorlund::Core
