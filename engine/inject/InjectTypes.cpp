#include "engine/inject/InjectTypes.h"

#include "engine/inject/Context.h"

namespace QZ::Vorlund::Engine {

void RegisterInjectTypes(TypeRegistry& types) {
    types.Add<MonoInstaller, Context, SceneContext, GameObjectContext>();
    types.Add<DiContainer>();
}

}  // namespace QZ::Vorlund::Engine
