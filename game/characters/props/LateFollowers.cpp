#include "game/characters/props/LateFollowers.h"

#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

void LateFollower::Describe(TypeBuilder<LateFollower> type) {
    type.Base<Component>()
        .Field("_variableBlackboard", &LateFollower::_variableBlackboard)
        .Method("Initialize", &LateFollower::Initialize)
        .Method("Begin", &LateFollower::Begin)
        .Method("Stop", &LateFollower::Stop);
}

void LateFollower::Begin() {
    Stop();
    _isRunning = true;
    StaticUpdater::onLateUpdate().Add(this, &LateFollower::LateUpdateBehaviour);
}

void LateFollower::Stop() {
    StaticUpdater::onLateUpdate().Remove(this, &LateFollower::LateUpdateBehaviour);
    _isRunning = false;
}

void RotationCopierComponent::Describe(TypeBuilder<RotationCopierComponent> type) {
    type.Base<LateFollower>()
        .Field("_target", &RotationCopierComponent::_target)
        .Field("_copiedGameObjectCVK", &RotationCopierComponent::_copiedGameObjectCVK);
}

}  // namespace QZ::Game
