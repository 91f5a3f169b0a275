/*
 * Keeps a nested state machine running between this state's entry and exit, and evaluates it from
 * the frame callback when the throttle says it is due. Entry starts the parallel states before the
 * machine; exit finishes the machine before them.
 */
#include "vorlund-core/states/nested/StateMachineComponent.h"

#include "vorlund-core/states/nested/Companions.h"

namespace QZ::Vorlund::Core {

void StateMachineComponent::Describe(TypeBuilder<StateMachineComponent> type) {
    type.Base<MonoStateComponent>()
        .Base<EvaluationThrottle>()
        .Field("_actorStateMachine", &StateMachineComponent::_actorStateMachine)
        .Field("_parallelStates", &StateMachineComponent::_parallelStates);
}

void StateMachineComponent::Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    // Asks the machine rather than _isInitialized, which a subclass may already have set through
    // MarkInitialized.
    if (_actorStateMachine.IsInitialized())
        return Log::Error("This " + Name() + " is already initialized something is wrong!", this);
    // Added first, so that the hook can still change the data that the machine initializes with.
    _actorStateMachine.onInitializeWithData.Add(this, &StateMachineComponent::OnInitializeWithData);
    _actorStateMachine.Initialize(scriptableObjectPool);
    _isInitialized = true;
}

void StateMachineComponent::OnEnter() {
    OnVariableBlackboardReceivedAtEnter();
    Companions::Enter(_parallelStates, *this, _parallelEntered);
    Companions::StartMachine(*this, _actorStateMachine,
                             [&] { _actorStateMachine.Begin(GetMainBehaviour()); });
}

void StateMachineComponent::OnExit() {
    _actorStateMachine.Finish();
    Companions::Exit(_parallelStates, _parallelEntered);
}

void StateMachineComponent::EachFrame() {
    if (!_actorStateMachine.IsRunning() || !IsEvaluationDue()) return;
    OnBeforeEvaluate();
    if (CanDebug())
        Log::Info(GetMainBehaviour()->Name() + " Evaluates state machine " + ToString(), this);
    // OnAfterEvaluate follows even when a transition taken here has this state exited.
    _actorStateMachine.EvaluateTransitions();
    OnAfterEvaluate();
}

}  // namespace QZ::Vorlund::Core
