#pragma once

#include "game/combat/melee/Combo.h"
#include "vorlund-core/actors/ActorOverriders.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"

namespace QZ::Game {

/// The attacking state of a body. Each move is a pooled actor of its own. When the trigger is set
/// at or after a move's transition point, that move is cut short and the next begins.
class MoveExecutionMockState : public ComboState {
public:
    static void Describe(TypeBuilder<MoveExecutionMockState> type);

    Event<Ref<GameObject>> onStartNewMove;
    /// Only for a move that is cut short.
    Event<Ref<GameObject>> onFinishMove;
    /// A listener can set the trigger here, and the combo then goes on at once.
    Event<> onCanTransitionNextMoveRaised;

private:
    void OnEnter() override;
    void OnExit() override;
    void ExecuteCurrentMove();
    void PrematureFinishCurrentMove();
    void StopTrackingCurrentMove();
    void Chain();

    void OnCanQueueNextAttack() { _canReceiveNextMoveInput->SetValue(true); }
    void OnCanTransitionNextAttack();
    void OnNextAttackTriggerChange(bool triggered);
    /// Whether the trigger was heard until now.
    bool UnregisterTrigger();
    void OnCurrentMoveIsFinishedChanged(bool finished);

    // These four are looked up in the move's blackboard.
    Ref<boolCVK> _isMoveFinishedCVK;
    Ref<ActorCVK> _executingActorCVK;
    Ref<ActorEventCVK> _onCanQueueNextMoveCVK, _onCanTransitionNextMoveCVK;
    Ref<boolCVK> _canReceiveNextMoveInputCVK, _isExecutingMoveCVK;
    Ref<IGameObjectPoolKeeperCVK> _poolCVK;

    Var<bool> _canReceiveNextMoveInput, _currentMoveIsFinished;
    Var<IGameObjectPoolKeeperCVK::Held> _pool;
    Ref<Actor> _currentMoveInstanceActor;
    Shared<ActorEvent> _onCanQueueNextMove, _onCanTransitionNextMove;
    bool _registeredNextAttackTrigger = false;
};

}  // namespace QZ::Game
