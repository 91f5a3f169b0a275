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

void ObjectTargeterComponent::Describe(TypeBuilder<ObjectTargeterComponent> type) {
    type.Base<LateFollower>()
        .Field("_transformList", &ObjectTargeterComponent::_transformList)
        .Field("_targetPointCVK", &ObjectTargeterComponent::_targetPointCVK);
}

void ObjectTargeterComponent::Initialize() {
    _targetPoint = _targetPointCVK->Get(_variableBlackboard);
    _isRunning = true;
}

void ObjectTargeterComponent::DrawGizmos(Gizmos& gizmos) {
    if (!_isRunning || !_targetPoint) return;
    gizmos.Sphere(_targetPoint->Value(), 1, Colors::Blue);
    for (const Ref<Transform>& each : _transformList)
        gizmos.Line(each->Position(), each->Position() + each->Forward(), Colors::Blue);
}

void ObjectTargeterComponent::LateUpdateBehaviour() {
    for (const Ref<Transform>& each : _transformList) each->LookAt(_targetPoint->Value());
}

}  // namespace QZ::Game
