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
    if (const auto point = PointOf(_pointCVK)) _virtualCamera->SetFollow(point);
    if (const auto lookAt = PointOf(_lookAtCVK)) _virtualCamera->SetLookAt(lookAt);
}

Ref<Transform> GlobalCameraPointSetter::PointOf(const Ref<GameObjectCVK>& key) {
    const auto variable = GlobalBlackboardKeeper::GetVariable(_globalBBKey, key);
    if (variable && variable->Value()) return variable->Value()->GetTransform();
    Log::Error(key->ID() + " holds no object for the camera", this);
    return {};
}

}  // namespace QZ::Vorlund::Core
