#include "vorlund-core/blackboards/BlackboardTypes.h"

#include "vorlund-core/blackboards/Overriders.h"
#include "vorlund-core/blackboards/VariableBlackboard.h"

namespace QZ::Vorlund::Core {

void RegisterBlackboardTypes(TypeRegistry& types) {
    types.Add<BlackboardKey, BaseVariableBlackboard, CustomVariableBlackboard, VariableBlackboard,
              ScriptableVariableBlackboard>();
    types.Add<BoolVBOList, FloatVBOList, stringVBOList, GameObjectVBOList, ListGameObjectVBOList,
              EngineEventVBOList, TransformVBOList, DisableActorVBO, AttributeVBO,
              RPGAttributeVBO>();
}

}  // namespace QZ::Vorlund::Core
