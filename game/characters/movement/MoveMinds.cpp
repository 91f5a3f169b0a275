/*
 * Steers an actor through a path calculator and turns the result into a requested velocity. One
 * state answers the calculator's searches with a destination and steps its movement on every
 * update. Another passes the move speed in as top speed and, each frame, publishes the
 * calculator's planar velocity as a 3D one. They work together when both reference the same
 * calculator.
 */
#include "game/characters/movement/MoveMinds.h"

#include "vorlund-core/movement/PathfindingCalculator.h"

namespace QZ::Game {

void PathfindingCalculatorState::Describe(TypeBuilder<PathfindingCalculatorState> type) {
    using Self = PathfindingCalculatorState;
    type.Base<MonoStateComponent>()
        .Field("_moveSpeedCVK", &Self::_moveSpeedCVK)
        .Field("_moveTransformCVK", &Self::_moveTransformCVK)
        .Field("_moveTargetTransformCVK", &Self::_moveTargetTransformCVK)
        .Field("_pathfindingCalculator", &Self::_pathfindingCalculator);
}

void PathfindingCalculatorState::OnEnter() {
    _moveTransform = Bind(_moveTransformCVK);
    _moveSpeed = Bind(_moveSpeedCVK);
    _moveTargetTransform = Bind(_moveTargetTransformCVK);
    // Set ahead of the first search below, so that a search can already ask for its destination.
    _pathfindingCalculator->SetOnSearchPath({this, &PathfindingCalculatorState::OnSearchPath});
    if (!_pathfindingCalculator->IsInitialized()) _pathfindingCalculator->Initialize();
    _pathfindingCalculator->UpdatePathSearch();
    _pathfindingCalculator->CalculateMovement();
    OnUpdate(&PathfindingCalculatorState::Advance);
}

void PathfindingCalculatorState::OnExit() {
    StopListening();
    // The calculator is a separate object, so an empty callback keeps it from calling into a state
    // that has been left.
    _pathfindingCalculator->SetOnSearchPath({});
}

void PathfindingCalculatorState::Advance() {
    _pathfindingCalculator->UpdatePathSearch();
    // Searching goes on after arrival, so a target that moves away can be followed again; only the
    // movement step is skipped.
    if (!_pathfindingCalculator->ReachedDestination()) _pathfindingCalculator->CalculateMovement();
}

void PathfindingCalculatorState::OnSearchPath() {
    // Read afresh on each search, so a target that is swapped or cleared takes effect at the next
    // one.
    const Ref<Transform> target = _moveTargetTransform->Value();
    _pathfindingCalculator->SetDestination((target ? target : _moveTransform->Value())->Position());
}

void PathfindingMoveMind::Describe(TypeBuilder<PathfindingMoveMind> type) {
    type.Base<MonoStateComponent>()
        .Field("_calculatedVelocityCVK", &PathfindingMoveMind::_calculatedVelocityCVK)
        .Field("_moveSpeedCVK", &PathfindingMoveMind::_moveSpeedCVK)
        .Field("_pathfindingCalculator", &PathfindingMoveMind::_pathfindingCalculator);
}

void PathfindingMoveMind::OnEnter() {
    _calculatedVelocity = Bind(_calculatedVelocityCVK);
    const Var<float> moveSpeed = Bind(_moveSpeedCVK);
    OnChange(moveSpeed, &PathfindingMoveMind::OnVariableChanged);
    // Applies the current speed at once instead of waiting for the first change.
    OnVariableChanged(moveSpeed->Value());
    _canUpdate = true;
}

void PathfindingMoveMind::OnExit() {
    StopListening();
    _canUpdate = false;
}

void PathfindingMoveMind::EachFrame() {
    // Until OnEnter has bound the velocity variable there is nothing to write to.
    if (!_canUpdate) return;
    const Vector2 velocity = _pathfindingCalculator->ReachedDestination()
                                 ? Vector2(0)
                                 : _pathfindingCalculator->Velocity2D();
    // The planar y becomes z: a velocity of (3, 4) is published as (3, 0, 4).
    _calculatedVelocity->SetValue({velocity.x, 0, velocity.y});
}

void PathfindingMoveMind::OnVariableChanged(float value) {
    _pathfindingCalculator->SetMaxSpeed(value);
}

void NoMoveMind::Describe(TypeBuilder<NoMoveMind> type) {
    type.Base<MonoStateComponent>().Field("_calculatedVelocityCVK",
                                          &NoMoveMind::_calculatedVelocityCVK);
}

}  // namespace QZ::Game
