#pragma once

#include "vorlund-core/states/nested/StateMachineComponent.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

/// Goes from an initial state to a running or an ending one by two flags of its actor's blackboard.
class GameModeRunningBranchStateMachine : public StateMachineComponent {
public:
    struct GameModeRunningBranchStateInfo {
        static void Describe(TypeBuilder<GameModeRunningBranchStateInfo> type);

        StateRef InitialState, RunningState, EndingState;
    };

    static void Describe(TypeBuilder<GameModeRunningBranchStateMachine> type);

    bool HideStateMachine() const override { return true; }
    void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) override;

protected:
    void OnInitializeWithData(ActorStateMachineData& data) override;
    void OnVariableBlackboardReceivedAtEnter() override;

    virtual void OnTransition(const Ref<IMainBehaviour>&, const StateRef& /*from*/,
                              const StateRef& /*to*/) {}
    virtual bool InitialToRunning() { return _isGameModeRunning->Value(); }
    virtual bool InitialToEnding() { return _isGameModeEnding->Value(); }
    virtual bool RunningToEnding() { return _isGameModeEnding->Value(); }
    /// With both flags set the machine stays in its ending state, rather than go round for ever.
    virtual bool EndingToRunning() {
        return _isGameModeRunning->Value() && !_isGameModeEnding->Value();
    }

private:
    Ref<boolCVK> _isGameModeRunningCVK;
    Var<bool> _isGameModeRunning;
    Ref<boolCVK> _isGameModeEndingCVK;
    Var<bool> _isGameModeEnding;
    GameModeRunningBranchStateInfo _stateInfo;
};

}  // namespace QZ::Vorlund::Core
