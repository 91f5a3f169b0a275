/*
 * Decides when an attack begins and how long it goes on. MoveExecutionStarterState raises the
 * attack flag on a trigger and, while its timer runs, advances the index first.
 * MoveExecutionAIAttackMindState answers each transition event of a MoveExecutionMockState by
 * setting the trigger for another move or by ending the attack.
 */
#include "game/combat/melee/MoveStarterStates.h"

#include "vorlund-core/foundation/math/KVectorCalculationExtensions.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

void MoveExecutionStarterState::Describe(TypeBuilder<MoveExecutionStarterState> type) {
    type.Base<ComboState>().Field("_extraComboAdvanceTimer",
                                  &MoveExecutionStarterState::_extraComboAdvanceTimer);
}

void MoveExecutionStarterState::OnEnter() {
    _nextAttackTrigger = Bind(_nextAttackTriggerCVK);
    _ableToAttack = Bind(_ableToAttackCVK);
    _moves = Bind(_movesCVK);
    _currentMoveIndex = Bind(_currentMoveIndexCVK);
    _extraComboAdvanceTimer.Reset();
    OnChange(_nextAttackTrigger, &MoveExecutionStarterState::OnTriggerChanged);
    // A trigger already set at entry arms the attack at the current index, without advancing, even
    // though the timer has just been reset.
    if (_nextAttackTrigger->Value()) _ableToAttack->SetValue(true);
    Listen(StaticUpdater::Instance(), StaticUpdater::onUpdate(), &MoveExecutionStarterState::Tick);
}

void MoveExecutionStarterState::Tick() {
    if (!_extraComboAdvanceTimer.IsFinished()) _extraComboAdvanceTimer.Tick();
}

void MoveExecutionStarterState::OnTriggerChanged(bool triggered) {
    if (!triggered) return;
    // With three moves and index 0, a trigger while the timer runs selects move 1, and one after
    // it has finished keeps move 0. The index is settled before the flag is raised, since whoever
    // reacts to the flag may read it at once.
    if (!_extraComboAdvanceTimer.IsFinished()) AdvanceMove();
    _ableToAttack->SetValue(true);
}

using Mind = MoveExecutionAIAttackMindState;

void Mind::Describe(TypeBuilder<Mind> type) {
    type.Base<MonoStateComponent>()
        .Field("_moveExecution", &Mind::_moveExecution)
        .Field("_nextMoveTriggerCVK", &Mind::_nextMoveTriggerCVK)
        .Field("_isBusyAttackingCVK", &Mind::_isBusyAttackingCVK)
        .Field("_ableToAttackEnemyCVK", &Mind::_ableToAttackEnemyCVK)
        .Field("_moveTargetTransformCVK", &Mind::_moveTargetTransformCVK)
        .Field("_attackCount", &Mind::_attackCount)
        .Field("_maxDistanceToTarget", &Mind::_maxDistanceToTarget);
}

void Mind::OnEnter() {
    _ableToAttackEnemy = Bind(_ableToAttackEnemyCVK);
    _isBusyAttacking = Bind(_isBusyAttackingCVK);
    _nextMoveTrigger = Bind(_nextMoveTriggerCVK);
    _moveTargetTransform = Bind(_moveTargetTransformCVK);
    _isBusyAttacking->SetValue(true);
    // The move under way counts as the first. With _attackCount at 3, two transition points ask
    // for another move and the third ends the attack. A count of 1 or less ends it at the first.
    _executedAttackCount = 1;
    Listen(_moveExecution, _moveExecution->onCanTransitionNextMoveRaised,
           &Mind::OnCanTransitionNextMove);
    Listen(StaticUpdater::Instance(), StaticUpdater::onUpdate(), &Mind::TestDistance);
}

void Mind::TestDistance() {
    const Ref<Transform> target = _moveTargetTransform->Value();
    // A missing target counts as lost, while one at exactly the maximum distance is still in
    // reach.
    _distanceLost =
        !target || DistanceTo(target, GetActor()->MovementTransform()) > _maxDistanceToTarget;
}

void Mind::OnCanTransitionNextMove() {
    // Uses the distance result of the latest update, not one measured at the transition itself.
    if (_distanceLost || _executedAttackCount >= _attackCount) return EndAttack();
    ++_executedAttackCount;
    _nextMoveTrigger->SetValue(true);
}

// Only lowers the two flags. It does not itself stop the current move or clear the trigger, which
// OnExit does.
void Mind::EndAttack() {
    _ableToAttackEnemy->SetValue(false);
    _isBusyAttacking->SetValue(false);
}

}  // namespace QZ::Game
