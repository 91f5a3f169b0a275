#pragma once

// The key classes of plain values and of the kernel's objects. `EngineKeys.h` has those of the
// engine's services; the key of any other class stands beside that class.
#include "vorlund-core/variables/CustomVariableKey.h"
#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Vorlund::Core {

class boolCVK : public CustomVariableKey<bool> {};
class intCVK : public CustomVariableKey<int> {};
class floatCVK : public CustomVariableKey<float> {};
class stringCVK : public CustomVariableKey<std::string> {};
class Vector2CVK : public CustomVariableKey<Vector2> {};
class Vector3CVK : public CustomVariableKey<Vector3> {};
class ListVector3CVK : public CustomVariableKey<SharedList<Vector3>> {};
class AnimationCurveCVK : public CustomVariableKey<Shared<AnimationCurve>> {};
class EngineEventCVK : public CustomVariableKey<Shared<EngineEvent<>>> {};

class GameObjectCVK : public CustomVariableKey<Ref<GameObject>> {};
class TransformCVK : public CustomVariableKey<Ref<Transform>> {};
class GenericKeyCVK : public CustomVariableKey<Ref<GenericKey>> {};
class UIPanelKeyCVK : public CustomVariableKey<Ref<UIPanelKey>> {};
class IVariableBlackboardCVK : public CustomVariableKey<Ref<IVariableBlackboard>> {};

class ListGameObjectCVK : public CustomVariableKey<SharedList<Ref<GameObject>>> {
public:
    static void Describe(TypeBuilder<ListGameObjectCVK> type);

    const Ref<GameObjectKey>& InjectedListType() const { return _injectedListType; }

private:
    Ref<GameObjectKey> _injectedListType;
};

}  // namespace QZ::Vorlund::Core
