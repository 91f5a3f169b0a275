#include "game/interface/InterfaceActor.h"

namespace QZ::Game {

void InterfaceActor::Describe(TypeBuilder<InterfaceActor> type) {
    type.Base<Actor>()
        .Base<ActorKeys>()
        .Field("_fsmActorInfo", &InterfaceActor::_fsmActorInfo)
        .Field("_parallelAlwaysState", &InterfaceActor::_parallelAlwaysState)
        .Field("_initializeState", &InterfaceActor::_initializeState)
        .Field("_scriptableObjectPoolCVK", &InterfaceActor::_scriptableObjectPoolCVK);
}

void InterfaceActor::InitializeAction() {
    InitializeWith(BindPool());
}

Var<Ref<IScriptableObjectPool>> InterfaceActor::BindPool() const {
    // One might expect a missing pool key to stop the initialization. The key only serves states
    // that host states, and the message below says so for them.
    return _scriptableObjectPoolCVK ? _scriptableObjectPoolCVK->Get(GetVariableBlackboard())
                                    : nullptr;
}

void InterfaceActor::InitializeWith(const Var<Ref<IScriptableObjectPool>>& variable) {
    const Ref<IScriptableObjectPool> pool = variable ? variable->Value() : nullptr;
    if (const StateRef always = _parallelAlwaysState.State()) {
        // Not fatal: states that are components run without a pool.
        if (!variable && always.As<IInitializedSubState>()) {
            Log::Info("This actor require ScriptableObjectPool " + ToString(), this);
        }
        InitializeSubState(pool, always);
        Guarded(always.Target(), [&] { always->CheckoutEnter(this); });
    }
    // Prepared once, as an FSM actor's is: initialized again after finishing, the actor would
    // otherwise bind its machine a second time.
    if (!_rootStateMachine.IsInitialized())
        _rootStateMachine.Initialize(PrepareBindings(pool), pool);
    // Without a first state the machine is left unstarted, so that this is said only once.
    if (!_initializeState.State()) return Log::Error("Initial Actor State is null " + Name(), this);
    _rootStateMachine.Start(this, _initializeState.State());
}

void InterfaceActor::FinishAction() {
    _rootStateMachine.Finish();
    if (const StateRef always = _parallelAlwaysState.State()) always->CheckoutExit();
}

void InterfaceActor::ForceState(const StateRef& state) {
    if (_rootStateMachine.IsRunning() || !_isInitialized) _rootStateMachine.SetState(state);
}

void InterfaceActor::EachFrame() {
    if (_isInitialized) {
        _rootStateMachine.EvaluateTransitions();
        onUpdate().Raise();
    }
}

void InterfaceActor::EachPhysicsStep() {
    if (_isInitialized) onFixedUpdate().Raise();
}

void InterfaceActor::EachLateFrame() {
    if (_isInitialized) onLateUpdate().Raise();
}

}  // namespace QZ::Game
