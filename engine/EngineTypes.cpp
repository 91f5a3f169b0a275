#include "engine/EngineTypes.h"

#include "engine/inject/InjectTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/SceneTypes.h"

namespace QZ::Vorlund::Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterInjectTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
}

}  // namespace QZ::Vorlund::Engine
