/*
 * Runs a combo as a chain of pooled move actors, one at a time. Entering starts the move at the
 * current index and listens to the finished flag and two events in that move's own blackboard. At
 * the transition event a trigger that is already set chains to the next move, and otherwise the
 * state waits for the trigger to change. A move that ends by itself lowers the attack flag instead
 * of chaining.
 */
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
    // Comes last because it uses the pool, the moves, the index, the trigger and the input flag
    // bound above.
    ExecuteCurrentMove();
}

void Execution::OnExit() {
    // It stops hearing the trigger first, so that nothing that the rest of the exit sets off can
    // chain another move while the attack is being left.
    UnregisterTrigger();
    // Starting a move closes input, and the exit may come before the move's queue event has opened
    // it again.
    _canReceiveNextMoveInput->SetValue(true);
    // A move that ended by itself has already cleared this reference, so only one still under way
    // is cut short.
    if (_currentMoveInstanceActor) PrematureFinishCurrentMove();
    StopTrackingCurrentMove();
}

void Execution::ExecuteCurrentMove() {
    // Uses up the trigger that led here. Only one set after this point can chain at the coming
    // transition.
    _nextAttackTrigger->SetValue(false);
    const Ref<GameObject> object =
        _pool->Value()->Retrieve(_moves->Value()->at(_currentMoveIndex->Value()));
    // When the pool gives nothing, no move is current, and the transition and trigger handlers
    // then decline to chain.
    if (!object) return;
    object->GetTransform()->SetParent(GetActor()->GetTransform());
    const Ref<Actor> move = _currentMoveInstanceActor = object->GetComponent<Actor>();
    move->InitializeIfNot();

    const Ref<IVariableBlackboard> blackboard = move->GetVariableBlackboard();
    // The move learns who executes it before it begins, so its states can read this from their
    // first entry.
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
    // Begins only after the listeners are in place and input is closed, so an event raised while
    // the move starts is heard and its effect on the input flag is not overwritten.
    move->Begin();
}

void Execution::PrematureFinishCurrentMove() {
    // The local reference keeps hold of the actor, since StopTrackingCurrentMove empties the
    // member before Stop is called.
    const Ref<Actor> move = _currentMoveInstanceActor;
    onFinishMove.Raise(move->GetGameObject());
    // Tracking ends before the stop. If stopping set the finished flag, it would otherwise count
    // as a natural end and lower _ableToAttack in the middle of a chain.
    StopTrackingCurrentMove();
    move->Stop();
}

// Can be called again with nothing tracked, as OnExit does after cutting a move short: each
// reference is swapped for an empty one, and a listener is removed only where one was held.
void Execution::StopTrackingCurrentMove() {
    _currentMoveInstanceActor = {};
    if (const Var<bool> finished = std::exchange(_currentMoveIsFinished, {})) {
        finished->onVariableValueChanged().Remove(this, &Execution::OnCurrentMoveIsFinishedChanged);
    }
    if (const auto event = std::exchange(_onCanQueueNextMove, {}))
        event->RemoveListener({this, &Execution::OnCanQueueNextAttack});
    if (const auto event = std::exchange(_onCanTransitionNextMove, {}))
        event->RemoveListener({this, &Execution::OnCanTransitionNextAttack});
}

// The old move is finished while the index still points at it. From index 0 of three, move 0 is
// stopped, the index becomes 1 and move 1 starts.
void Execution::Chain() {
    PrematureFinishCurrentMove();
    AdvanceMove();
    ExecuteCurrentMove();
}

void Execution::OnCanTransitionNextAttack() {
    onCanTransitionNextMoveRaised.Raise();
    // Checked after the event, because a listener may have ended the attack or the move during the
    // call.
    if (!_currentMoveInstanceActor) return;
    if (_nextAttackTrigger->Value()) return Chain();
    // A second transition point of the same move is heard once: two listeners would chain twice.
    if (std::exchange(_registeredNextAttackTrigger, true)) return;
    _nextAttackTrigger->onVariableValueChanged().Add(this, &Execution::OnNextAttackTriggerChange);
}

void Execution::OnNextAttackTriggerChange(bool triggered) {
    if (!triggered) return;
    // Stops listening before chaining, so the next move must reach its own transition point before
    // a change of the trigger is heard again.
    if (UnregisterTrigger()) Log::Info("Unregister NextAttackTrigger");
    // A move that has ended by itself leaves nothing to chain from: its attack is over.
    if (_currentMoveInstanceActor) Chain();
}

bool Execution::UnregisterTrigger() {
    if (!std::exchange(_registeredNextAttackTrigger, false)) return false;
    _nextAttackTrigger->onVariableValueChanged().Remove(this,
                                                        &Execution::OnNextAttackTriggerChange);
    return true;
}

void Execution::OnCurrentMoveIsFinishedChanged(bool finished) {
    if (!finished) return;
    StopTrackingCurrentMove();
    // Lowered after tracking has ended, so if this makes the state exit, OnExit finds no move to
    // cut short.
    _ableToAttack->SetValue(false);
}

}  // namespace QZ::Game
