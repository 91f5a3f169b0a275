#include "vorlund-core/registries/RegistryTypes.h"

#include "vorlund-core/registries/Installers.h"
#include "vorlund-core/registries/ModelRegistries.h"

namespace QZ::Vorlund::Core {

void RegisterRegistryTypes(TypeRegistry& types) {
    types.Add<MainInstaller, ModelGameObjectRegistryInstaller, ModelActorRegistryInstaller,
              PluggableInstaller, PluggableInstallerGroup, SceneContextAutoInstall>();
    types.Add<IModelGameObjectRegistry, IModelActorRegistry>();
}

}  // namespace QZ::Vorlund::Core
