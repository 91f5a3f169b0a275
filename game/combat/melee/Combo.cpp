/*
 * Binds the blackboard variables that combo states share and steps the current move index round
 * the list of moves.
 */
#include "game/combat/melee/Combo.h"

namespace QZ::Game {

void ComboState::Describe(TypeBuilder<ComboState> type) {
    type.Base<MonoStateComponent>()
        .Field("_ableToAttackCVK", &ComboState::_ableToAttackCVK)
        .Field("_nextAttackTriggerCVK", &ComboState::_nextAttackTriggerCVK)
        .Field("_movesCVK", &ComboState::_movesCVK)
        .Field("_currentMoveIndexCVK", &ComboState::_currentMoveIndexCVK);
}

void ComboState::OnEnter() {
    _ableToAttack = Bind(_ableToAttackCVK);
    _nextAttackTrigger = Bind(_nextAttackTriggerCVK);
    _moves = Bind(_movesCVK);
    _currentMoveIndex = Bind(_currentMoveIndexCVK);
}

void ComboState::AdvanceMove() {
    const int next = _currentMoveIndex->Value() + 1;
    // With three moves, index 1 goes to 2, and index 2 gives 3, which is not below 3, so it
    // returns to 0. An empty list also gives 0.
    _currentMoveIndex->SetValue(next < std::ssize(*_moves->Value()) ? next : 0);
}

}  // namespace QZ::Game
