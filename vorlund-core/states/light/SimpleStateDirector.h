/*
 * Keeps a map of states by key, together with an owner that it passes to their hooks, and moves
 * only when its caller says so. `Start` takes over the map and the owner and enters the first
 * state, `EnterState` exchanges the current state for another, and `Finish` exits it. Calls to
 * start, pause, unpause or finish at the wrong time are logged and ignored.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

template <class TOwner>
class SimpleState {
public:
    virtual ~SimpleState() = default;

    virtual void OnEnter(const TOwner&) {}
    virtual void OnExit(const TOwner&) {}
    virtual void OnPause(const TOwner&) {}
    virtual void OnUnpause(const TOwner&) {}
};

/// Enters and exits keyed states on command. An unknown key throws a `KeyNotFoundError`, and
/// changes nothing.
template <class TKey, class TOwner>
class SimpleStateDirector {
public:
    using StatePtr = Shared<SimpleState<TOwner>>;

    const TKey& Current() const { return _current; }

    void Start(TOwner owner, const TKey& startingStateId, OrderedMap<TKey, StatePtr> states) {
        if (_isRunning) return Log::Error("TIRED STARTING STATEDIRECTOR THAT WAS RUNNING!");
        // Looked up before anything is stored, so an unknown key throws with the director
        // unchanged. It also has to come before `states` is moved from.
        _currentState = states.At(startingStateId);
        _current = startingStateId;
        _owner = std::move(owner);
        _states = std::move(states);
        // The owner is stored before this call because the state gets a reference to the stored
        // one, not to the parameter.
        _currentState->OnEnter(_owner);
        _isRunning = true;
    }
    void Pause() {
        if (!_isRunning) return Log::Error("YOU TRIED PAUSING STATE DIRECTOR THAT WAS NOT RUNNING");
        if (_isPaused)
            return Log::Error("YOU TRIED PAUSING STATE DIRECTOR THAT WAS ALREADY PAUSED");
        _currentState->OnPause(_owner);
        _isPaused = true;
    }
    void Unpause() {
        if (!_isRunning)
            return Log::Error("YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT RUNNING");
        if (!_isPaused) return Log::Error("YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT PAUSED");
        _currentState->OnUnpause(_owner);
        _isPaused = false;
    }
    void Finish() {
        if (!_isRunning) return Log::Error("TIRED STOPPING STATEDIRECTOR THAT WAS NOT RUNNING!");
        _currentState->OnExit(_owner);
        // The map, the key and the state object are kept, so `Current` still gives the last key
        // until another start.
        _isRunning = false;
    }

    void EnterState(const TKey& id) {
        // Looked up before the exit, so that an unknown key leaves the old state entered.
        const StatePtr next = _states.At(id);
        _currentState->OnExit(_owner);
        _current = id;
        _currentState = next;
        next->OnEnter(_owner);
    }
    void EnterStateIfNotEntered(const TKey& id) {
        // Compares the state objects, not the keys. If keys 1 and 2 lead to the same object and 1
        // is current, asking for 2 does nothing and `Current` stays 1. An unknown key throws here
        // as well.
        if (_states.At(id) != _currentState) EnterState(id);
    }

private:
    OrderedMap<TKey, StatePtr> _states;
    TKey _current{};
    TOwner _owner{};
    StatePtr _currentState;
    bool _isRunning = false;
    bool _isPaused = false;
};

}  // namespace QZ::Vorlund::Core
