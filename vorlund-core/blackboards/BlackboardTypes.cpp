/*
 * Adds the blackboards, their key type, the overriders and two serialization types to the given
 * registry. The lists are written by hand, so a new type of these kinds has to be entered in one
 * of them to be registered here.
 */
#include "vorlund-core/blackboards/BlackboardTypes.h"

#include "vorlund-core/blackboards/EngineOverriders.h"
#include "vorlund-core/blackboards/GraphBlackboard.h"
#include "vorlund-core/blackboards/Overriders.h"
#include "vorlund-core/blackboards/VariableBlackboard.h"
#include "vorlund-core/blackboards/editing/SerializationHolders.h"

namespace QZ::Vorlund::Core {

void RegisterBlackboardTypes(TypeRegistry& types) {
    types.Add<BlackboardKey, BaseVariableBlackboard, CustomVariableBlackboard, VariableBlackboard,
              ScriptableVariableBlackboard, GraphBlackboard>();
    types.Add<BoolVBOList, FloatVBOList, stringVBOList, GameObjectVBOList, ListGameObjectVBOList,
              EngineEventVBOList, TransformVBOList, DisableActorVBO, AttributeVBO,
              RPGAttributeVBO>();
    // These come from `EngineOverriders.h` and deal with renderers and colliders.
    types.Add<RendererVBOList, ColliderVBOList, HashSetColliderVBO, RenderedCharacterActorVBO>();
    types.Add<DictionaryInterfaceSerialization, SerializationTests>();
}

}  // namespace QZ::Vorlund::Core
