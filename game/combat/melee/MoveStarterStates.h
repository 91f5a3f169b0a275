#pragma once

// What starts a combo, and what keeps it going.
#include "game/combat/melee/MoveExecutionMockState.h"
#include "vorlund-core/foundation/time/Timer.h"

namespace QZ::Game {

/// Arms an attack when the trigger is set. A trigger soon after the entry takes the next move, and
/// a later one repeats the last.
class MoveExecutionStarterState : public ComboState {
public:
    static void Describe(TypeBuilder<MoveExecutionStarterState> type);

private:
    void OnEnter() override;
    void Tick();
    void OnTriggerChanged(bool triggered);

    Timer _extraComboAdvanceTimer;
};

/// An enemy's attack: asks for the next move at each transition point, until enough have run or the
/// target is out of reach.
class MoveExecutionAIAttackMindState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<MoveExecutionAIAttackMindState> type);

private:
    void OnEnter() override;
    void OnExit() override { _nextMoveTrigger->SetValue(false); }
    void TestDistance();
    void OnCanTransitionNextMove();
    void EndAttack();

    Ref<MoveExecutionMockState> _moveExecution;
    Ref<boolCVK> _nextMoveTriggerCVK, _isBusyAttackingCVK, _ableToAttackEnemyCVK;
    Ref<TransformCVK> _moveTargetTransformCVK;
    int _attackCount = 0;
    float _maxDistanceToTarget = 0;

    Var<bool> _nextMoveTrigger, _isBusyAttacking, _ableToAttackEnemy;
    Var<Ref<Transform>> _moveTargetTransform;
    int _executedAttackCount = 0;
    bool _distanceLost = false;
};

}  // namespace QZ::Game
