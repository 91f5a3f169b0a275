#pragma once

#include "vorlund-core/states/machine/ActorStateMachine.h"

namespace QZ::Vorlund::Core {

class ActorStateGraph;

/// A machine with the data that content gives it: "Bindings" and "InitialState", or a graph to
/// export from. Its host talks to this one object, which passes the calls on to the machine.
class RunnableASM {
public:
    static void Describe(TypeBuilder<RunnableASM> type);

    ActorStateMachine& GetStateMachine() { return _stateMachine; }
    bool IsRunning() const { return _stateMachine.IsRunning(); }
    bool IsInitialized() const { return _stateMachine.IsInitialized(); }

    void Initialize(const Ref<IScriptableObjectPool>& pool);
    void ExportStateBindingsFromGraph();
    void Begin(const Ref<IMainBehaviour>& main) {
        _stateMachine.Start(main, _stateMachineData.InitialState);
    }
    void Finish() { _stateMachine.Finish(); }
    void EvaluateTransitions() { _stateMachine.EvaluateTransitions(); }
    void SetState(const StateRef& state) { _stateMachine.SetState(state); }
    void AddFinishTransition(const StateRef& fromState, const StateRef& toState) {
        _stateMachine.AddFinishTransition(fromState, toState);
    }
    void AddCallbackTransition(const CallbackTransitionInfo& info) {
        _stateMachine.AddCallbackTransition(info);
    }
    void RemoveCallbackTransition(const CallbackTransitionInfo& info) {
        _stateMachine.RemoveCallbackTransition(info);
    }
    bool ContainsTrigger(const ActorStateMachine::Trigger& trigger) const {
        return _stateMachine.ContainsTrigger(trigger);
    }
    void PrimeTrigger(const ActorStateMachine::Trigger& trigger) {
        _stateMachine.PrimeTrigger(trigger);
    }
    void CancelTrigger(const ActorStateMachine::Trigger& trigger) {
        _stateMachine.CancelTrigger(trigger);
    }
    void SetImmediateTransition(const ActorStateMachine::Trigger& trigger) {
        _stateMachine.SetImmediateTransition(trigger);
    }

    /// Listeners may change the data before the machine sees it.
    Event<ActorStateMachineData&> onInitializeWithData;

private:
    static void Read(const Json& json, RunnableASM& machine, ValueReader& reader);

    Ref<ActorStateGraph> _stateGraph;
    ActorStateMachine _stateMachine;
    ActorStateMachineData _stateMachineData;
    bool _exportAtInitialize = false;
};

/// Lets a nested machine be evaluated less often than every frame.
class EvaluationThrottle {
public:
    static void Describe(TypeBuilder<EvaluationThrottle> type);

protected:
    /// Counts this frame; true when the wait is over, which starts the next.
    bool IsEvaluationDue();

private:
    float _evaluateWaitTime = 0;
    float _elapsedWaitTime = 0;
};

}  // namespace QZ::Vorlund::Core
