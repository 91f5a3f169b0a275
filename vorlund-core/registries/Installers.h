#pragma once

#include "engine/inject/Context.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Binds the time control.
class MainInstaller : public MonoInstaller {
public:
    void InstallBindings() override;
};

class ModelGameObjectRegistryInstaller : public MonoInstaller {
public:
    void InstallBindings() override;
};

class ModelActorRegistryInstaller : public MonoInstaller {
public:
    void InstallBindings() override;
};

/// Runs a list of installers in whatever container it is given.
class PluggableInstaller : public MonoInstaller {
public:
    static void Describe(TypeBuilder<PluggableInstaller> type);
    void InstallBindings() override;

private:
    std::vector<Ref<MonoInstaller>> _monoInstaller;
    bool _installing = false;
};

/// Runs the pluggable installers on its direct children.
class PluggableInstallerGroup : public MonoInstaller {
public:
    void InstallBindings() override;
};

/// Starts up its object's context under that of the scene, for an object that comes after the
/// scene's own start-up.
class SceneContextAutoInstall : public Component {
private:
    void WhenCreated() override;
};

}  // namespace QZ::Vorlund::Core
