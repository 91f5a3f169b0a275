/*
 * Points a camera at objects found through a global blackboard. On Greet it fetches both
 * variables, turns each into a transform and hands over those it finds. The transforms are taken
 * once, so an object put in a variable later is not picked up until the phase is received again.
 */
#include "vorlund-core/game-mode/GlobalCameraPointSetter.h"

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Vorlund::Core {

void GlobalCameraPointSetter::Describe(TypeBuilder<GlobalCameraPointSetter> type) {
    type.Base<SimplexGameModeBehaviour>()
        .Field("_virtualCamera", &GlobalCameraPointSetter::_virtualCamera)
        .Field("_globalBBKey", &GlobalCameraPointSetter::_globalBBKey)
        .Field("_pointCVK", &GlobalCameraPointSetter::_pointCVK)
        .Field("_lookAtCVK", &GlobalCameraPointSetter::_lookAtCVK);
}

void GlobalCameraPointSetter::OnGameModeGreet(bool) {
    const Ref<IVariableBlackboard> blackboard = GlobalBlackboardKeeper::Get(_globalBBKey);
    const auto point = _pointCVK->Get(blackboard);
    const auto lookAt = _lookAtCVK->Get(blackboard);
    // The two targets are independent: when one is missing, the camera keeps what it had for that
    // one and still gets the other.
    if (const auto target = PointOf(point, *_pointCVK)) _virtualCamera->SetFollow(target);
    if (const auto target = PointOf(lookAt, *_lookAtCVK)) _virtualCamera->SetLookAt(target);
}

Ref<Transform> GlobalCameraPointSetter::PointOf(const Var<Ref<GameObject>>& variable,
                                                const GameObjectCVK& key) {
    if (variable && variable->Value()) return variable->Value()->GetTransform();
    Log::Error(key.ID() + " holds no object for the camera", this);
    return {};
}

}  // namespace QZ::Vorlund::Core
