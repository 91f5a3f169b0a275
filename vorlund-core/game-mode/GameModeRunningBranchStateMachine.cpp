#include "vorlund-core/game-mode/GameModeRunningBranchStateMachine.h"

namespace QZ::Vorlund::Core {

using Machine = GameModeRunningBranchStateMachine;
using StateInfo = Machine::GameModeRunningBranchStateInfo;

void StateInfo::Describe(TypeBuilder<StateInfo> type) {
    type.Field("InitialState", &StateInfo::InitialState)
        .Field("RunningState", &StateInfo::RunningState)
        .Field("EndingState", &StateInfo::EndingState);
}

void Machine::Describe(TypeBuilder<Machine> type) {
    type.Base<StateMachineComponent>()
        .Field("_isGameModeRunningCVK", &Machine::_isGameModeRunningCVK)
        .Field("_isGameModeEndingCVK", &Machine::_isGameModeEndingCVK)
        .FieldPair("_stateInfo", &Machine::_stateInfo);
}

void Machine::Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    const auto& [initial, running, ending] = _stateInfo;
    // Only those not yet initialized, though one might expect all three: a state in two slots, or
    // one that another owner has initialized, would be initialized again, and a machine that adds
    // transitions of its own would add them a second time before it refused.
    MarkInitialized();
    for (const StateRef& state : {initial, running, ending})
        InitializeSubState(scriptableObjectPool, state);

    const CallbackTransitionInfo::Action action{this, &Machine::OnTransition};
    AddTransition(initial, running, &Machine::InitialToRunning, action);
    AddTransition(initial, ending, &Machine::InitialToEnding, action);
    AddTransition(running, ending, &Machine::RunningToEnding, action);
    AddTransition(ending, running, &Machine::EndingToRunning, action);
    StateMachineComponent::Initialize(scriptableObjectPool);
}

// One might expect the machine to start only where its own data says. That data is hidden from
// the content's author, though, so when it names no first state the branch starts in its initial
// state rather than not at all.
void Machine::OnInitializeWithData(ActorStateMachineData& data) {
    if (!data.InitialState) data.InitialState = _stateInfo.InitialState;
}

void Machine::OnVariableBlackboardReceivedAtEnter() {
    _isGameModeEnding = _isGameModeEndingCVK->Get(GetVariableBlackboard());
    _isGameModeRunning = _isGameModeRunningCVK->Get(GetVariableBlackboard());
}

}  // namespace QZ::Vorlund::Core
