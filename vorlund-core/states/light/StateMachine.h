/*
 * Runs a state machine whose transitions are objects of their own, stored by the state they leave.
 * States register themselves with the machine as they are constructed, and transitions are added
 * separately. After both `Initialize` and `Start`, in either order, each `Update` updates the
 * current state and then takes the first of its transitions that holds. The machine holds its
 * states by `Ref`, so their maker must keep them for as long as it uses them.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

template <class T>
class StateMachine;

/// A state that registers with its machine when it is made. Whoever makes it keeps it.
template <class T>
class State : public Tracked {
public:
    State(const Ref<StateMachine<T>>& machine, std::string name)
        : _machine(machine), _name(std::move(name)) {
        // Runs while a derived state's own part is not yet constructed. An override of
        // `RegisterState` can store the state, but a hook called from there would not reach the
        // derived class.
        machine->RegisterState(this);
    }

    const Ref<StateMachine<T>>& Machine() const { return _machine; }
    std::string LogLabel() const override { return _name; }

    virtual void OnInitializeStateMachine() {}
    virtual void OnStartStateMachine() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

private:
    Ref<StateMachine<T>> _machine;
    std::string _name;
};

template <class T>
class Transition {
public:
    using Condition = Delegate<bool(Ref<StateMachine<T>>)>;

    /// Without a condition it is always taken.
    Transition(Ref<State<T>> fromState, Ref<State<T>> toState, Condition condition = {})
        : _conditionPredicate(std::move(condition)),
          _fromState(std::move(fromState)),
          _toState(std::move(toState)) {}

    const Ref<State<T>>& FromState() const { return _fromState; }
    const Ref<State<T>>& ToState() const { return _toState; }
    bool Evaluate(const Ref<StateMachine<T>>& machine) const {
        return !_conditionPredicate || _conditionPredicate(machine);
    }

private:
    Condition _conditionPredicate;
    Ref<State<T>> _fromState;
    Ref<State<T>> _toState;
};

/// A machine of plain objects joined by conditions. It moves only once it has been both initialized
/// and started, and takes at most one transition in an update.
template <class T>
class StateMachine : public Tracked {
public:
    using StateRef = Ref<State<T>>;
    using TransitionPtr = Shared<Transition<T>>;

    explicit StateMachine(T owner) : _owner(std::move(owner)) {}
    const T& Owner() const { return _owner; }

    virtual void RegisterState(const StateRef& state) { _stateList.push_back(state); }
    virtual void Initialize() {
        // Walks a copy, since a hook may make new states, which would add to the list during the
        // loop. States added that way are not called in this round.
        for (const StateRef& state : std::vector(_stateList)) state->OnInitializeStateMachine();
        _isInitialized = true;
    }
    virtual void Start(const StateRef& startingState) {
        _currentState = startingState;
        for (const StateRef& state : std::vector(_stateList)) state->OnStartStateMachine();
        startingState->OnEnter();
        // Set last, so during a first start an `EnterState` called from one of these hooks does
        // nothing.
        _isStarted = true;
    }

    virtual void AddTransition(const TransitionPtr& transition) {
        _transitionDictionary[transition->FromState()].push_back(transition);
    }
    virtual void RemoveTransition(const TransitionPtr& transition) {
        auto& list = _transitionDictionary[transition->FromState()];
        // Removes one entry at most, so a transition that was added twice has to be removed twice.
        if (const auto found = std::ranges::find(list, transition); found != list.end())
            list.erase(found);
        // Drops an emptied list, and also the empty one that the indexing above makes for a state
        // without transitions.
        if (list.empty()) _transitionDictionary.Remove(transition->FromState());
    }

    /// Does nothing for a state that is not registered.
    virtual void EnterState(const StateRef& state) {
        // Asking for the current state exits it and enters it again.
        if (IsLive() && std::ranges::count(_stateList, state) > 0) SwitchTo(state);
    }
    virtual void Update() {
        if (!IsLive()) return;
        _currentState->OnUpdate();
        // Looked up after `OnUpdate`, which may itself have called `EnterState`. The transitions
        // tried are then those of the new state, in the same update.
        const auto* transitions = _transitionDictionary.Find(_currentState);
        if (!transitions) return;
        // A copy, so that a condition can add or remove transitions while they are being tried.
        // They are tried in the order they were added, which makes that order their priority.
        for (const TransitionPtr& transition : std::vector(*transitions)) {
            if (transition->Evaluate(this)) return SwitchTo(transition->ToState());
        }
    }

private:
    bool IsLive() const { return _isStarted && _isInitialized; }
    // Taken by value, so that nothing `OnExit` does to the caller's variable can change which
    // state is entered.
    void SwitchTo(StateRef state) {
        _currentState->OnExit();
        _currentState = state;
        state->OnEnter();
    }

    T _owner;
    StateRef _currentState;
    bool _isInitialized = false;
    bool _isStarted = false;
    std::vector<StateRef> _stateList;
    OrderedMap<StateRef, std::vector<TransitionPtr>> _transitionDictionary;
};

}  // namespace QZ::Vorlund::Core
