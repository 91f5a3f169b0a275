/*
 * Turns each listed transform towards one shared point, read afresh from its variable at every
 * late update, so a moving point is followed without further calls.
 */
#include "game/combat/turrets/ObjectTargeterComponent.h"

namespace QZ::Game {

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
    // Drawing may be asked for before Initialize has fetched the variable, and there is no point
    // to show until then.
    if (!_isRunning || !_targetPoint) return;
    gizmos.Sphere(_targetPoint->Value(), 1, Colors::Blue);
    for (const Ref<Transform>& each : _transformList)
        gizmos.Line(each->Position(), each->Position() + each->Forward(), Colors::Blue);
}

void ObjectTargeterComponent::LateUpdateBehaviour() {
    for (const Ref<Transform>& each : _transformList) each->LookAt(_targetPoint->Value());
}

}  // namespace QZ::Game
