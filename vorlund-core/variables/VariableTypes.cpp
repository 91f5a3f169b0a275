/*
 * Fills a registry with the variable keys, the key classes for values, and the value types that
 * have no key class of their own.
 */
#include "vorlund-core/variables/VariableTypes.h"

#include "vorlund-core/variables/EngineKeys.h"
#include "vorlund-core/variables/MonoKeyProvider.h"

namespace QZ::Vorlund::Core {

void ListGameObjectCVK::Describe(TypeBuilder<ListGameObjectCVK> type) {
    type.Base<CustomVariableKey<>>().Field("_injectedListType",
                                           &ListGameObjectCVK::_injectedListType);
}

void RegisterVariableTypes(TypeRegistry& types) {
    // StringVariable is named here because PreconfiguredVariable picks ClassVariable<std::string>
    // for texts instead.
    types.Add<ActionKey<>, TransformActionKey, GenericKey, UIPanelKey, AnimationEventKey,
              GameObjectKey, BehaviourEventKey<>, MainBehaviourBEK, MonoKeyProvider,
              StringVariable>();
    types.Add<boolCVK, intCVK, floatCVK, stringCVK, Vector2CVK, Vector3CVK, ListVector3CVK,
              AnimationCurveCVK, EngineEventCVK, GameObjectCVK, ListGameObjectCVK, TransformCVK,
              GenericKeyCVK, UIPanelKeyCVK, IVariableBlackboardCVK>();
    // Each type is added with its chosen variable class, such as CustomVariable<Vector4> for
    // Vector4 and EngineObjectVariable for Ref<Object>.
    RegisterValueTypes<double, Vector4, Quaternion, Color, Rect, Bounds, Ray, Keyframe, LayerMask,
                       Any, Ref<Object>>(types);
    RegisterEngineKeys(types);
}

}  // namespace QZ::Vorlund::Core
