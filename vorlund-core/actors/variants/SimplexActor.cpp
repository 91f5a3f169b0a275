/*
 * Runs an actor through four states in turn, without a state machine. Initialization enters the
 * first state, `Begin` and `Stop` enter theirs, and the running state follows when the beginning
 * one reports its finish. `_phaseHandler` holds the one finish subscription that drives the next
 * step, so at most one phase is awaited at a time. The frame hooks pass updates on through events
 * while `_isRunning` holds.
 */
#include "vorlund-core/actors/variants/SimplexActor.h"

#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::Vorlund::Core {

namespace {

void ExitIfRunning(OptionalMonoStateField& state) {
    if (state.State()->IsRunning()) state.State()->CheckoutExit();
}

}  // namespace

void SimplexActor::Describe(TypeBuilder<SimplexActor> type) {
    type.Base<Actor>()
        .Field("_initializeState", &SimplexActor::_initializeState)
        .Field("_beginningState", &SimplexActor::_beginningState)
        .Field("_runningState", &SimplexActor::_runningState)
        .Field("_stoppingState", &SimplexActor::_stoppingState)
        .Field("_scriptableObjectPoolCVK", &SimplexActor::_scriptableObjectPoolCVK)
        .Field("_poolKeeperCVK", &SimplexActor::_poolKeeperCVK);
}

void SimplexActor::Begin() {
    if (_isRunning) return;
    if (CanDebug()) Log::Info("Begin Simplex: " + Name());
    // A restart can come while the stopping state is still running; leaving it here keeps the two
    // phases from overlapping.
    ExitIfRunning(_stoppingState);
    EnterPhase(_beginningState, &SimplexActor::OnBeginningFinished);
    Actor::Begin();
}

void SimplexActor::Stop() {
    if (!_isRunning) return;
    // Cleared before the states exit, so that a finish raised on the way out cannot start the
    // running state.
    _phaseHandler.Clear();
    for (auto* state : {&_initializeState, &_beginningState, &_runningState}) ExitIfRunning(*state);
    EnterPhase(_stoppingState, &SimplexActor::OnStoppingFinished);
    Actor::Stop();
}

// Both pool keys might be expected to be required. An actor whose states take nothing from the
// pools, as a combo move, names neither, so an unset key leaves it without that pool instead.
void SimplexActor::InitializeAction() {
    const Ref<IScriptableObjectPool> pool =
        PoolOf(_scriptableObjectPoolCVK, GetVariableBlackboard());
    if (_poolKeeperCVK) _poolKeeper = _poolKeeperCVK->Get(GetVariableBlackboard());
    // The substates are initialized before the first of them is entered.
    InitializeSubStates(pool, _initializeState, _beginningState, _runningState, _stoppingState);
    _initializeState.State()->CheckoutEnter(this);
}

void SimplexActor::EnterPhase(OptionalMonoStateField& state, void (SimplexActor::*whenFinished)()) {
    _phaseHandler.Clear();
    // Subscribed before entering, so that a state which finishes during its own entry is still
    // heard.
    _phaseHandler.Add(state.State(), state.State()->onStateFinish(), {this, whenFinished});
    state.State()->CheckoutEnter(this);
}

void SimplexActor::OnBeginningFinished() {
    _phaseHandler.Clear();
    _beginningState.State()->CheckoutExit();
    _runningState.State()->CheckoutEnter(this);
}

void SimplexActor::OnStoppingFinished() {
    _phaseHandler.Clear();
    _stoppingState.State()->CheckoutExit();
    // An actor that belongs to no pool simply stays where it is.
    if (PoolMember()) PoolMember()->ReturnPool();
}

void SimplexActor::EachFrame() {
    if (_isRunning) onUpdate().Raise();
}

void SimplexActor::EachPhysicsStep() {
    if (_isRunning) onFixedUpdate().Raise();
}

void SimplexActor::EachLateFrame() {
    if (_isRunning) onLateUpdate().Raise();
}

}  // namespace QZ::Vorlund::Core
