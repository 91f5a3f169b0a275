#include "game/characters/machines/MindStateMachines.h"

namespace QZ::Game {

using Mind = BasicCharacterMindStateMachineComponent;
using HostileMind = BasicHostileMindStateMachineComponent;

void Mind::Describe(TypeBuilder<Mind> type) {
    type.Base<CodedStateMachineComponent>()
        .Field("_nothingState", &Mind::_nothingState)
        .Field("_moveState", &Mind::_moveState)
        .Field("_attackState", &Mind::_attackState)
        .Field("_disabledState", &Mind::_disabledState)
        .Field("_disabledToNothing", &Mind::_disabledToNothing);
}

void Mind::Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    // The slots' own states are initialized here, as the body does, where one might expect them
    // left to others: nothing else names them, and a set of states in a slot (a chase made of a
    // path search and a steering mind) would be entered uninitialized and do nothing.
    InitializeSubStates(scriptableObjectPool, _nothingState, _moveState, _attackState,
                        _disabledState, _disabledToNothing);
    Connect(_nothingState, _moveState, &Mind::DecideIsDetectingMoveTargets);
    Connect(_moveState, _nothingState, &Mind::DecideIsNotDetectingMoveTargets);
    Connect(nullptr, _attackState, &Mind::MayAttack);
    Connect(_attackState, _moveState, &Mind::DecideAttackFinishedButHasMoveTargets);
    Connect(_attackState, _nothingState, &Mind::DecideAttackFinishedHasNoMoveTargets);
    if (_disabledState.State()) {
        const bool recovers = _disabledToNothing.State() != nullptr;
        Connect(nullptr, _disabledState, &Mind::DecideIsDisabled);
        Connect(_disabledState, recovers ? _disabledToNothing : _nothingState,
                &Mind::DecideIsNotDisabled);
        if (recovers)
            Connect(_disabledToNothing, _nothingState, &Mind::DecideDisableToNothingReady);
    }
    StateMachineComponent::Initialize(scriptableObjectPool);
}

void HostileMind::Describe(TypeBuilder<HostileMind> type) {
    type.Base<Mind>()
        .Field("_moveTargetTransformCVK", &HostileMind::_moveTargetTransformCVK)
        .Field("_ableToAttackEnemyCVK", &HostileMind::_ableToAttackEnemyCVK)
        .Field("_isBusyAttackingCVK", &HostileMind::_isBusyAttackingCVK);
}

void HostileMind::OnVariableBlackboardReceivedAtEnter() {
    _ableToAttackEnemy = Bind(_ableToAttackEnemyCVK);
    _moveTargetTransform = Bind(_moveTargetTransformCVK);
    _isBusyAttacking = Bind(_isBusyAttackingCVK);
}

void EnemyAttackMind::Describe(TypeBuilder<EnemyAttackMind> type) {
    type.Base<MonoStateComponent>().Field("_isBusyAttackingCVK",
                                          &EnemyAttackMind::_isBusyAttackingCVK);
}

}  // namespace QZ::Game
