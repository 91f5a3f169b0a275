#pragma once

// The nested machine as an asset and as a plain object, and the asset that borrows a component's.
#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/states/SimplexActorState.h"
#include "vorlund-core/states/nested/StateMachineComponent.h"

namespace QZ::Vorlund::Core {

/// Every copy runs a machine of its own, evaluated from the actor's `onUpdate`.
class SubStateMachineActorState : public ActorState, public EvaluationThrottle {
public:
    static void Describe(TypeBuilder<SubStateMachineActorState> type);

    const std::vector<Ref<ActorState>>& ParallelStates() const { return _parallelStates; }
    const std::vector<StateRef>& InstanceStates() const { return _instanceStates; }
    void AddCallbackTransition(const CallbackTransitionInfo& info) {
        _actorStateMachine.AddCallbackTransition(info);
    }
    void RemoveCallbackTransition(const CallbackTransitionInfo& info) {
        _actorStateMachine.RemoveCallbackTransition(info);
    }

private:
    void OnInitializeAsClone() override { _actorStateMachine.Initialize(_scriptableObjectPool); }
    void OnEnter() override;
    void OnExit() override;
    void Evaluate();

    Ref<IScriptableObjectPool> _scriptableObjectPool;
    RunnableASM _actorStateMachine;
    std::vector<Ref<ActorState>> _parallelStates;
    std::vector<StateRef> _instanceStates;
};

/// Set up in code, and evaluated every frame.
class SimplexSubStateMachineState : public SimplexActorState {
public:
    ActorStateMachine& GetStateMachine() { return _stateMachine; }
    void Initialize(const Ref<IScriptableObjectPool>& soPool,
                    const std::vector<ActorStateBinding>& bindings,
                    const std::vector<StateRef>& parallelStates = {});

    StateRef InitialState;

private:
    void OnEnter() override;
    void OnExit() override;
    void Evaluate() { _stateMachine.EvaluateTransitions(); }

    ActorStateMachine _stateMachine;
    std::vector<StateRef> _parallelStates;
    /// How many of them this entry has reached.
    std::size_t _parallelEntered = 0;
};

/// Enters and exits the `StateMachineComponent` that the actor's blackboard names.
class LinkedSubStateMachineActorState : public ActorState {
public:
    static void Describe(TypeBuilder<LinkedSubStateMachineActorState> type);

private:
    void OnEnter() override;
    void OnExit() override { Bind(_stateMachineComponent)->Value()->CheckoutExit(); }

    Ref<StateMachineComponentCVK> _stateMachineComponent;
};

}  // namespace QZ::Vorlund::Core
