#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {
class PathfindingCalculator;
}

namespace QZ::Game {

/// Keeps a calculator searching for the move target. Without one, the actor stays where it is.
class PathfindingCalculatorState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<PathfindingCalculatorState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void Advance();
    void OnSearchPath();

    Ref<floatCVK> _moveSpeedCVK;
    Ref<TransformCVK> _moveTransformCVK, _moveTargetTransformCVK;
    Ref<PathfindingCalculator> _pathfindingCalculator;
    Var<float> _moveSpeed;
    Var<Ref<Transform>> _moveTransform, _moveTargetTransform;
};

/// Asks for the velocity of a calculator, whose top speed follows the actor's move speed.
class PathfindingMoveMind : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<PathfindingMoveMind> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void EachFrame() override;
    void OnVariableChanged(float value);

    Ref<Vector3CVK> _calculatedVelocityCVK;
    Ref<floatCVK> _moveSpeedCVK;
    Ref<PathfindingCalculator> _pathfindingCalculator;
    Var<Vector3> _calculatedVelocity;
    bool _canUpdate = false;
};

/// Asks to stand still.
class NoMoveMind : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<NoMoveMind> type);

private:
    void OnEnter() override { Bind(_calculatedVelocityCVK)->SetValue(Vector3(0)); }

    Ref<Vector3CVK> _calculatedVelocityCVK;
};

}  // namespace QZ::Game
