/*
 * Wires the life cycle together as a graph: each connection names a source state, a target state
 * and the method that decides whether to pass. The base class leaves most of those decisions open,
 * and the hostile variant answers them from boolean variables that it binds on entry. From the
 * initial state an actor goes straight to alive or dead, or through one of the two states for a
 * return from the afterlife.
 */
#include "game/characters/living/BasicLivingStateMachineComponent.h"

namespace QZ::Game {

using Living = BasicLivingStateMachineComponent;
using HostileLiving = BasicHostileLivingStateMachineComponent;

void Living::Describe(TypeBuilder<Living> type) {
    type.Base<CodedStateMachineComponent>()
        .Field("_initialState", &Living::_initialState)
        .Field("_startFromAfterlifeAliveState", &Living::_startFromAfterlifeAliveState)
        .Field("_startFromAfterlifeDeadState", &Living::_startFromAfterlifeDeadState)
        .Field("_aliveState", &Living::_aliveState)
        .Field("_dyingState", &Living::_dyingState)
        .Field("_deadState", &Living::_deadState)
        .Field("_reviveState", &Living::_reviveState)
        .Field("_startAfterlifeState", &Living::_startAfterlifeState);
}

void Living::Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    InitializeSubStates(scriptableObjectPool, _aliveState, _dyingState, _deadState, _reviveState);
    const StateField &backAlive = _startFromAfterlifeAliveState,
                     &backDead = _startFromAfterlifeDeadState;
    Connect(_initialState, backAlive, &Living::DecideInitialToStartFromAfterlifeAlive);
    Connect(_initialState, backDead, &Living::DecideInitialToStartFromAfterlifeDead);
    Connect(_initialState, _deadState, &Living::DecideImmediateDeadAfterInitial);
    Connect(_initialState, _aliveState, &Living::DecideImmediateAliveAfterInitial);
    Connect(backDead, _deadState, &Living::DecideStartFromAfterlifeDeadToDead);
    // The way back to life leads through the revive state, not directly to the alive one, so
    // whatever reviving switches on is also done here.
    Connect(backAlive, _reviveState, &Living::DecideStartFromAfterlifeAliveToAlive);
    Connect(_aliveState, _dyingState, &Living::DecideShouldDie);
    Connect(_dyingState, _deadState, &Living::DecideIsDyingFinished);
    Connect(_deadState, _reviveState, &Living::DecideShouldReviveFromDead);
    // The end of the cycle, since no connection leads out of this state. In the hostile variant
    // both exits from the dead state can be open at once, when _shouldDie is false and
    // _isAfterlife true.
    Connect(_deadState, _startAfterlifeState, &Living::DecideDeadToStartAfterlife);
    Connect(_reviveState, _aliveState, &Living::DecideRevivalFinished);
    // Called when the connections are all in place.
    StateMachineComponent::Initialize(scriptableObjectPool);
}

void HostileLiving::Describe(TypeBuilder<HostileLiving> type) {
    type.Base<Living>()
        .Field("_shouldDieCVK", &HostileLiving::_shouldDieCVK)
        .Field("_isDeadCVK", &HostileLiving::_isDeadCVK)
        .Field("_isBusyRevivingCVK", &HostileLiving::_isBusyRevivingCVK)
        .Field("_isAfterlifeCVK", &HostileLiving::_isAfterlifeCVK)
        .Field("_isBusyDyingCVK", &HostileLiving::_isBusyDyingCVK);
}

// The decisions read these variables without a test, so this has to run before the first of them
// is asked.
void HostileLiving::OnVariableBlackboardReceivedAtEnter() {
    _isAfterlife = Bind(_isAfterlifeCVK);
    _shouldDie = Bind(_shouldDieCVK);
    _isBusyReviving = Bind(_isBusyRevivingCVK);
    _isBusyDying = Bind(_isBusyDyingCVK);
    _isDead = Bind(_isDeadCVK);
}

}  // namespace QZ::Game
