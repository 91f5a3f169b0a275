#include "engine/inject/InjectTypes.h"

#include "engine/inject/Context.h"

namespace QZ::Vorlund::Engine {

void RegisterInjectTypes(TypeRegistry& types) {
    types.Add<MonoInstaller, Context, SceneContext, GameObjectContext>();
    // A variable refers to a container; its context owns it.
    types.Add<DiContainer, Ref<DiContainer>>();
}

}  // namespace QZ::Vorlund::Engine
