/*
 * Adds the registry installers, the registry interfaces and the scene-context starter to the type
 * registry that it is given.
 */
#include "vorlund-core/registries/RegistryTypes.h"

#include "vorlund-core/registries/Installers.h"
#include "vorlund-core/registries/ModelRegistries.h"
#include "vorlund-core/registries/RegistryInstallers.h"

namespace QZ::Vorlund::Core {

void RegisterRegistryTypes(TypeRegistry& types) {
    types.Add<MainInstaller, ModelGameObjectRegistryInstaller, ModelActorRegistryInstaller,
              PluggableInstaller, PluggableInstallerGroup, SceneContextAutoInstall>();
    types.Add<IModelGameObjectRegistry, IModelActorRegistry>();
    // `RegistryInstaller` is abstract; the other two name it as their base in `Describe`.
    types.Add<RegistryInstaller, GameObjectRegistryInstaller, ActorRegistryInstaller>();
}

}  // namespace QZ::Vorlund::Core
