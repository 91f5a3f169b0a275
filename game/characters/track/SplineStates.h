#pragma once

#include "game/characters/track/SplineRigidbodyMovement.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Scales the actor's move speed by a curve over the spline, which the blackboard of the spline's
/// object holds. The exit stops the body.
class SplineMovementState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<SplineMovementState> type);

private:
    void OnEnter() override;
    void OnExit() override { _splineController->Value()->SetMoveSpeed(0); }
    void FollowCurve() { SetSpeedFor(_splineController->Value()->Percentage()); }
    void SetSpeedFor(float percentage);

    Ref<SplineRigidbodyMovementCVK> _splineControllerCVK;
    Ref<floatCVK> _moveSpeedCVK;
    Ref<GameObjectCVK> _splineObjectCVK;
    Ref<AnimationCurveCVK> _moveSpeedCurveCVK;
    Var<Ref<SplineRigidbodyMovement>> _splineController;
    Var<float> _moveSpeed;
    Var<Shared<AnimationCurve>> _moveSpeedCurve;
};

/// Clears a flag, and raises it when the end of the spline is reached.
class OnSplineControllerFinishSetBoolState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<OnSplineControllerFinishSetBoolState> type);

private:
    void OnEnter() override;
    void OnEndReached() { _boolean->SetValue(true); }

    Ref<SplineRigidbodyMovementCVK> _splineRigidbodyMovementCVK;
    Ref<boolCVK> _booleanCVK;
    Var<bool> _boolean;
};

/// Shows where a float stands between two bounds as a place on a spline; the start for equal
/// bounds.
class MoveGameObjectByPercentageState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<MoveGameObjectByPercentageState> type);

private:
    void OnEnter() override;
    void Place();

    Ref<SplineController> _splineController;
    Ref<floatCVK> _currentCVK, _maxCVK, _minCVK;
    Var<float> _current, _max, _min;
};

}  // namespace QZ::Game
