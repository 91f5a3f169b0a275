#include "game/characters/track/SplineStates.h"

namespace QZ::Game {

void SplineMovementState::Describe(TypeBuilder<SplineMovementState> type) {
    type.Base<MonoStateComponent>()
        .Field("_splineControllerCVK", &SplineMovementState::_splineControllerCVK)
        .Field("_moveSpeedCVK", &SplineMovementState::_moveSpeedCVK)
        .Field("_splineObjectCVK", &SplineMovementState::_splineObjectCVK)
        .Field("_moveSpeedCurveCVK", &SplineMovementState::_moveSpeedCurveCVK);
}

void SplineMovementState::OnEnter() {
    _splineController = Bind(_splineControllerCVK);
    const auto splineObject = Bind(_splineObjectCVK);
    _moveSpeed = Bind(_moveSpeedCVK);
    _moveSpeedCurve =
        _moveSpeedCurveCVK->Get(splineObject->Value()->GetComponent<IVariableBlackboard>());
    SetSpeedFor(0);
    OnUpdate(&SplineMovementState::FollowCurve);
}

void SplineMovementState::SetSpeedFor(float percentage) {
    _splineController->Value()->SetMoveSpeed(_moveSpeedCurve->Value()->Evaluate(percentage) *
                                             _moveSpeed->Value());
}

void OnSplineControllerFinishSetBoolState::Describe(
    TypeBuilder<OnSplineControllerFinishSetBoolState> type) {
    using Self = OnSplineControllerFinishSetBoolState;
    type.Base<MonoStateComponent>()
        .Field("_splineRigidbodyMovementCVK", &Self::_splineRigidbodyMovementCVK)
        .Field("_booleanCVK", &Self::_booleanCVK);
}

void OnSplineControllerFinishSetBoolState::OnEnter() {
    const auto movementVariable = Bind(_splineRigidbodyMovementCVK);
    _boolean = Bind(_booleanCVK);
    const Ref<SplineRigidbodyMovement> movement = movementVariable->Value();
    _boolean->SetValue(false);
    Listen(movement, movement->onEndReached, &OnSplineControllerFinishSetBoolState::OnEndReached);
}

void MoveGameObjectByPercentageState::Describe(TypeBuilder<MoveGameObjectByPercentageState> type) {
    using Self = MoveGameObjectByPercentageState;
    type.Base<MonoStateComponent>()
        .Field("_splineController", &Self::_splineController)
        .Field("_currentCVK", &Self::_currentCVK)
        .Field("_maxCVK", &Self::_maxCVK)
        .Field("_minCVK", &Self::_minCVK);
}

void MoveGameObjectByPercentageState::OnEnter() {
    _current = Bind(_currentCVK);
    _max = Bind(_maxCVK);
    _min = Bind(_minCVK);
    Place();
    OnChange(_current, &MoveGameObjectByPercentageState::Place);
}

void MoveGameObjectByPercentageState::Place() {
    // Passed on unclamped; equal bounds give the start.
    const float min = _min->Value(), span = _max->Value() - min;
    _splineController->SetRelativePosition(span == 0 ? 0 : (_current->Value() - min) / span);
}

}  // namespace QZ::Game
