#include "engine/EngineTypes.h"

#include "engine/scene/SceneTypes.h"

namespace QZ::Vorlund::Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
}

}  // namespace QZ::Vorlund::Engine
