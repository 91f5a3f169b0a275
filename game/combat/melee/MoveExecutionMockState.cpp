#include "game/combat/melee/MoveExecutionMockState.h"

namespace QZ::Game {

using Execution = MoveExecutionMockState;

void Execution::Describe(TypeBuilder<Execution> type) {
    type.Base<ComboState>()
        .Field("_isMoveFinishedCVK", &Execution::_isMoveFinishedCVK)
        .Field("_executingActorCVK", &Execution::_executingActorCVK)
        .Field("_onCanQueueNextMoveCVK", &Execution::_onCanQueueNextMoveCVK)
        .Field("_onCanTransitionNextMoveCVK", &Execution::_onCanTransitionNextMoveCVK)
        .Field("_canReceiveNextMoveInputCVK", &Execution::_canReceiveNextMoveInputCVK)
        .Field("_isExecutingMoveCVK", &Execution::_isExecutingMoveCVK)
        .Field("_poolCVK", &Execution::_poolCVK);
}

void Execution::OnEnter() {
    _ableToAttack = Bind(_ableToAttackCVK);
    _pool = Bind(_poolCVK);
    _currentMoveIndex = Bind(_currentMoveIndexCVK);
    _canReceiveNextMoveInput = Bind(_canReceiveNextMoveInputCVK);
    _moves = Bind(_movesCVK);
    _nextAttackTrigger = Bind(_nextAttackTriggerCVK);
    OnChange(_nextAttackTrigger, &Execution::OnNextAttackTriggerChange);
    ExecuteCurrentMove();
}

void Execution::OnExit() {
    _canReceiveNextMoveInput->SetValue(true);
    if (_currentMoveInstanceActor) PrematureFinishCurrentMove();
    StopTrackingCurrentMove();
}

void Execution::ExecuteCurrentMove() {
    _nextAttackTrigger->SetValue(false);
    const Ref<GameObject> object =
        _pool->Value()->Retrieve(_moves->Value()->at(_currentMoveIndex->Value()));
    if (!object) return;
    object->GetTransform()->SetParent(GetActor()->GetTransform());
    const Ref<Actor> move = _currentMoveInstanceActor = object->GetComponent<Actor>();
    move->InitializeIfNot();

    const Ref<IVariableBlackboard> blackboard = move->GetVariableBlackboard();
    _executingActorCVK->Get(blackboard)->SetValue(GetActor().As<Actor>());
    _currentMoveIsFinished = _isMoveFinishedCVK->Get(blackboard);
    // A move from the pool still has the flag of its last use, which would hide its next end.
    _currentMoveIsFinished->SetValue(false);
    _currentMoveIsFinished->onVariableValueChanged().Add(
        this, &Execution::OnCurrentMoveIsFinishedChanged);
    _onCanQueueNextMove = _onCanQueueNextMoveCVK->Get(blackboard)->Value();
    _onCanTransitionNextMove = _onCanTransitionNextMoveCVK->Get(blackboard)->Value();
    _onCanQueueNextMove->AddListener({this, &Execution::OnCanQueueNextAttack});
    _onCanTransitionNextMove->AddListener({this, &Execution::OnCanTransitionNextAttack});

    _canReceiveNextMoveInput->SetValue(false);
    onStartNewMove.Raise(object);
    move->Begin();
}

void Execution::PrematureFinishCurrentMove() {
    const Ref<Actor> move = _currentMoveInstanceActor;
    onFinishMove.Raise(move->GetGameObject());
    StopTrackingCurrentMove();
    move->Stop();
}

void Execution::StopTrackingCurrentMove() {
    _currentMoveInstanceActor = {};
    _awaitsTrigger = false;
    if (const Var<bool> finished = std::exchange(_currentMoveIsFinished, {})) {
        finished->onVariableValueChanged().Remove(this, &Execution::OnCurrentMoveIsFinishedChanged);
    }
    if (const auto event = std::exchange(_onCanQueueNextMove, {}))
        event->RemoveListener({this, &Execution::OnCanQueueNextAttack});
    if (const auto event = std::exchange(_onCanTransitionNextMove, {}))
        event->RemoveListener({this, &Execution::OnCanTransitionNextAttack});
}

void Execution::Chain() {
    PrematureFinishCurrentMove();
    AdvanceMove();
    ExecuteCurrentMove();
}

void Execution::OnCanTransitionNextAttack() {
    _awaitsTrigger = false;
    onCanTransitionNextMoveRaised.Raise();
    if (!_currentMoveInstanceActor) return;
    if (_nextAttackTrigger->Value()) return Chain();
    _awaitsTrigger = true;
}

void Execution::OnNextAttackTriggerChange(bool triggered) {
    if (!triggered || !_awaitsTrigger || !_currentMoveInstanceActor) return;
    Log::Info("Unregister NextAttackTrigger");
    Chain();
}

void Execution::OnCurrentMoveIsFinishedChanged(bool finished) {
    if (!finished) return;
    StopTrackingCurrentMove();
    _ableToAttack->SetValue(false);
}

}  // namespace QZ::Game
