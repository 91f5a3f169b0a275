/*
 * Runs a state machine by asking its states and switches for the id of the next state. States and
 * switches come in a form with only an id type, which is what the machine stores, and a form that
 * adds an owner and derives from the first, so one machine can mix owners of different types. Each
 * `Update` updates the current state, settles on one id and moves if that is not the stay id. The
 * stay id is therefore reserved: a state that had it as its own could not be reached by a
 * transition.
 */
#pragma once

#include "vorlund-core/variables/ValueText.h"

namespace QZ::Vorlund::Core {

// Only declared, so that the id-only and id-with-owner specializations below are the forms that
// can be used.
template <class TUID, class... TOwner>
class LightState;
template <class TUID, class... TOwner>
class LightAnyStateSwitch;

/// Asked at every update, whatever the state, and overrules that state.
template <class TUID>
class LightAnyStateSwitch<TUID> {
public:
    virtual ~LightAnyStateSwitch() = default;

    virtual void OnMachineStart() {}
    virtual void OnMachineStop() {}
    /// The id of the next state, or the machine's stay id.
    virtual TUID EvaluateTransition() = 0;
};

template <class TUID>
class LightState<TUID> {
public:
    explicit LightState(TUID id) : _uniqueID(std::move(id)) {}
    virtual ~LightState() = default;

    const TUID& UniqueID() const { return _uniqueID; }
    virtual void OnMachineStart() {}
    virtual void OnMachineStop() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    /// The id of the next state, or the machine's stay id. Its own id enters it again.
    virtual TUID EvaluateTransition() = 0;

private:
    TUID _uniqueID;
};

template <class TUID, class TOwner>
class LightAnyStateSwitch<TUID, TOwner> : public LightAnyStateSwitch<TUID> {
public:
    explicit LightAnyStateSwitch(TOwner owner) : _owner(std::move(owner)) {}
    const TOwner& Owner() const { return _owner; }

private:
    TOwner _owner;
};

template <class TUID, class TOwner>
class LightState<TUID, TOwner> : public LightState<TUID> {
public:
    LightState(TUID id, TOwner owner) : LightState<TUID>(std::move(id)), _owner(std::move(owner)) {}
    const TOwner& Owner() const { return _owner; }

private:
    TOwner _owner;
};

/// A machine of plain objects that name their successors by id. Its caller drives it.
template <class TUID>
class LightStateMachine {
public:
    using StatePtr = Shared<LightState<TUID>>;
    using SwitchPtr = Shared<LightAnyStateSwitch<TUID>>;

    LightStateMachine(TUID stayID, const StatePtr& startingState,
                      std::vector<SwitchPtr> anyStateSwitches, const std::vector<StatePtr>& states)
        : _anySwitches(std::move(anyStateSwitches)),
          _stayID(std::move(stayID)),
          _startingState(startingState) {
        for (const StatePtr& state : states) _lightStates.Add(state->UniqueID(), state);
        // Indexing makes an empty entry for an id that is not there yet, and the starting state
        // then fills it. The caller can thus leave the starting state out of `states`; an entry
        // already listed under its id stays.
        if (StatePtr& listed = _lightStates[startingState->UniqueID()]; !listed)
            listed = startingState;
    }

    // Needs a first `Start`, as there is no current state before it. It still answers after
    // `Stop`, which leaves the current state in place.
    const TUID& CurrentStateID() const { return _currentState->UniqueID(); }
    bool IsRunning() const { return _isRunning; }

    void Start() {
        // Starting a running machine stops it first, so that each `OnMachineStart` is matched by
        // an `OnMachineStop`.
        Stop();
        for (const auto& [id, state] : _lightStates) state->OnMachineStart();
        for (const SwitchPtr& each : _anySwitches) each->OnMachineStart();
        // Entered only after all states and switches have had `OnMachineStart`, so `OnEnter` can
        // count on their being set up.
        Enter(_startingState);
        _isRunning = true;
    }
    /// The current state is not exited.
    void Stop() {
        if (!_isRunning) return;
        for (const auto& [id, state] : _lightStates) state->OnMachineStop();
        for (const SwitchPtr& each : _anySwitches) each->OnMachineStop();
        _isRunning = false;
    }
    void Update() {
        // An update starts a machine that is not running, also after a `Stop`, and then goes on to
        // update the starting state in the same call.
        if (!_isRunning) Start();
        _currentState->OnUpdate();
        const TUID next = NextID();
        if (next == _stayID) return;
        const StatePtr* state = _lightStates.Find(next);
        // An unknown id is logged and the current state stays entered, without an exit. The
        // message comes again at each update that yields such an id.
        if (!state) {
            return Log::Info("Unrecognized id = " + ValueText(Any(next)) + " by " +
                             ShortTypeName(typeid(*_currentState.Get())));
        }
        // Copied before the move, because `CurrentStateID` answers with the new id once `Enter`
        // has run.
        const TUID previous = CurrentStateID();
        _currentState->OnExit();
        Enter(*state);
        // Raised after the new state's `OnEnter`, so listeners already see the new id as current.
        // A state that names itself raises the event with the same id twice.
        onStateChanged.Raise(previous, next);
    }

    /// The previous id, and the new one.
    Event<TUID, TUID> onStateChanged;

private:
    void Enter(const StatePtr& state) {
        _currentState = state;
        state->OnEnter();
    }
    TUID NextID() {
        // The state is asked even when a switch then overrules it. The first switch with another
        // answer than the stay id wins, and later ones are not asked. With a stay id of 0, a state
        // that wants 2 and switches that answer 0 and 5, the result is 5.
        const TUID wanted = _currentState->EvaluateTransition();
        for (const SwitchPtr& each : _anySwitches) {
            if (const TUID forced = each->EvaluateTransition(); forced != _stayID) return forced;
        }
        return wanted;
    }

    OrderedMap<TUID, StatePtr> _lightStates;
    std::vector<SwitchPtr> _anySwitches;
    TUID _stayID;
    StatePtr _startingState;
    StatePtr _currentState;
    bool _isRunning = false;
};

}  // namespace QZ::Vorlund::Core
