#pragma once

#include "vorlund-core/states/StateField.h"
#include "vorlund-core/states/machine/RunnableASM.h"

namespace QZ::Vorlund::Core {

/// A state that runs a machine, and some parallel states, for as long as it is entered. It never
/// finishes by itself. A subclass adds its transitions in `Initialize`, before calling this one's.
class StateMachineComponent : public MonoStateComponent,
                              public EvaluationThrottle,
                              public IInitializedSubState {
public:
    static void Describe(TypeBuilder<StateMachineComponent> type);

    ActorStateMachine& GetStateMachine() { return _actorStateMachine.GetStateMachine(); }
    void SetState(const StateRef& actorState) { _actorStateMachine.SetState(actorState); }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) override;
    /// Whether an editor should hide the machine's data, because code supplies it.
    virtual bool HideStateMachine() const { return false; }

protected:
    /// Where the `Initialize` of a subclass that initializes states of its own begins. One might
    /// expect the machine to count as initialized only once the base has run; but a state among
    /// them that holds this one would then initialize it again, and so on without end.
    void MarkInitialized() { _isInitialized = true; }
    virtual void OnInitializeWithData(ActorStateMachineData&) {}
    /// Where a subclass binds its variables: nothing has been entered yet.
    virtual void OnVariableBlackboardReceivedAtEnter() {}
    virtual void OnBeforeEvaluate() {}
    virtual void OnAfterEvaluate() {}
    void OnEnter() override;
    void OnExit() override;

    /// A callback transition that does not re-enter. The states are `StateField`s or `StateRef`s;
    /// `nullptr` as the first means any state.
    template <class F, class Machine>
    void AddTransition(const auto& from, const auto& to, F Machine::*decide,
                       const CallbackTransitionInfo::Action& action = {}) {
        _actorStateMachine.AddCallbackTransition(
            {StateOf(from), StateOf(to), {static_cast<Machine*>(this), decide}, action});
    }
    void AddFinishTransition(const auto& from, const auto& to) {
        _actorStateMachine.AddFinishTransition(StateOf(from), StateOf(to));
    }

private:
    static StateRef StateOf(const StateRef& state) { return state; }
    static StateRef StateOf(const StateField& field) { return field.State(); }
    void EachFrame() override;

    RunnableASM _actorStateMachine;
    std::vector<Ref<MonoStateComponent>> _parallelStates;
    /// How many of them this entry has reached.
    std::size_t _parallelEntered = 0;
    bool _isInitialized = false;
};

class StateMachineComponentCVK : public CustomVariableKey<Ref<StateMachineComponent>> {};

}  // namespace QZ::Vorlund::Core
