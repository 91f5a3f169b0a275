// Starting, switching and finishing.
#include "vorlund-core/states/machine/ActorStateMachine.h"

namespace QZ::Vorlund::Core {

namespace {

/// More switches than this within one call are taken for an endless chain.
constexpr std::uint8_t LongestChain = 64;

}  // namespace

void ActorStateMachine::Start(const Ref<IMainBehaviour>& actor, const StateRef& initialActorState) {
    if (!_isInitialized)
        return Log::Error("You have to initialize this state machine first!", actor);
    // One might expect only a running machine to refuse a start. But a start from inside the first
    // entry, before the machine counts as running, would enter a second state beside the first.
    if (_phase != Phase::Stopped)
        return Log::Error(
            "State machine is already running. You have to Finish it in order to start it again.",
            actor);
    if (!initialActorState) return Log::Error("The state machine has no initial state", actor);
    _actor = actor;
    // The start ends here, where one might expect it to go on after the error: the next step takes
    // the state's copy from that pool, and without one it would fail half-way through the start.
    if (initialActorState->IsPoolableScriptableObject() && !_scriptableObjectPool) {
        return Log::Error(
            actor->GetTransform()->ToString() + " failed to provide ScriptableObjectPool!", actor);
    }
    const StateRef first = TakeInstance(_scriptableObjectPool, initialActorState);
    StartEvaluating(_anyState, {}, _anyStateTransitions);
    MakeCurrent(first);
    if (actor->CanDebug())
        Log::Info(actor->Name() + " Will be starting with initial state " + TextOf(first));
    // The machine counts as running only once its first state has been entered and announced:
    // until then it refuses to be finished, though that state may still move it on.
    _phase = Phase::Entering;
    EnterCurrent();
    Guarded(_actor.Target(), [&] { onStateTransition.Raise({}, _currentState, {}); });
    _phase = Phase::Running;
    _isRunning = true;
    EvaluateTransitions();
    if (actor && actor->CanDebug()) Log::Info(actor->Name() + " state machine started...");
}

void ActorStateMachine::Finish() {
    if (!_isInitialized)
        return Log::Error("You have to initialize this state machine first!", _actor);
    if (!_isRunning)
        return Log::Error(
            "State machine is already NOT running. You have to Start it in order to finish it.",
            _actor);
    // Between two states, finishing now would leave the next state to be entered in a machine that
    // has stopped; the machine finishes just after that entry instead, as a switch would wait.
    if (_phase == Phase::Leaving) {
        _finishAfterEntry = true;
        return;
    }
    const bool debug = _actor && _actor->CanDebug();
    if (debug)
        Log::Info(_actor->Name() + " ending state machine with state " + TextOf(_currentState));
    {
        const ScopedValue leaving(_phase, Phase::Leaving);
        if (_currentState) _currentState->CheckoutExit();
        StopEvaluating(_currentStateTransitions);
        StopEvaluating(_anyStateTransitions);
        ReturnInstance(_currentState);
    }
    _currentExits->callbacks = std::exchange(_currentCallbacks, {});
    _currentExits = nullptr;
    _currentState = _currentAsNamed = {};
    _stateAfterEntry = {};
    _finishAfterEntry = false;
    _phase = Phase::Stopped;
    _isRunning = false;
    if (debug) Log::Info(_actor->Name() + " state machine finished...");
}

void ActorStateMachine::Switch(const StateRef& target,
                               const Ref<IActorStateTransition>& transition) {
    // One might expect a stopped machine to enter the state all the same. But before its first
    // start it has no actor to enter it for, and after a finish the state would stay entered, with
    // no finish to exit it, beside the one that the next start enters.
    if (_phase == Phase::Stopped)
        return Log::Error("The state machine is not running, so it cannot enter " + TextOf(target),
                          _actor);
    // One might expect a switch to no state to leave the current one all the same. There would be
    // nothing to enter then, and the machine would run on with no state at all.
    if (!target)
        return Log::Error("The state to follow " + TextOf(_currentState) + " is not set", _actor);
    // The current state is exited before the target's copy is taken, so the copy is asked for
    // first: a state left for a copy that cannot be had would stay current, exited.
    if (target->IsPoolableScriptableObject() && !_scriptableObjectPool) {
        return Log::Error(
            _actor->GetTransform()->ToString() + " failed to provide ScriptableObjectPool!",
            _actor);
    }
    // One might expect a switch asked for from an exit step or a transition's listener to be made
    // at once. But then the state being left would be exited twice, its copy returned twice, and
    // the state entered for the request left running behind the one this switch enters; so the
    // request waits until that entry is done.
    if (_phase == Phase::Leaving) {
        _stateAfterEntry = target;
        return;
    }
    if (_phase == Phase::CutOff) return;
    if (_chainDepth > 0) return Step(target, transition);
    // This switch begins a chain, which ends when it returns.
    const Phase before = _phase;
    Step(target, transition);
    _wasCutOff = _phase == Phase::CutOff;
    if (_wasCutOff) _phase = before;
}

/// One switch of a chain, and those that follow from it.
void ActorStateMachine::Step(const StateRef& target, const Ref<IActorStateTransition>& transition) {
    if (_chainDepth == LongestChain) return CutOff(target);
    const ScopedValue deeper(_chainDepth, static_cast<std::uint8_t>(_chainDepth + 1));
    MakeCurrent(Leave(target, transition));
    const StateRef next = std::exchange(_stateAfterEntry, {});
    const bool finish = std::exchange(_finishAfterEntry, false);
    EnterCurrent();
    // Unless that entry has finished the machine already.
    if (finish && _phase != Phase::Stopped) Finish();
    if (_phase == Phase::Stopped) return;
    if (next) return SetState(next);
    EvaluateTransitions();
}

/// Exits the current state, announces the switch, and gives the instance to enter.
StateRef ActorStateMachine::Leave(const StateRef& target,
                                  const Ref<IActorStateTransition>& transition) {
    if (_actor->CanDebug()) {
        Log::Info(_actor->Name() + " Will be starting a new state with name = " + target->Name() +
                  " - " + TextOf(target));
        Log::Info(_actor->Name() + " exiting it's current state " + TextOf(_currentState));
    }
    const ScopedValue leaving(_phase, Phase::Leaving);
    const StateRef old = _currentState;
    if (old) old->CheckoutExit();
    const StateRef next = TakeInstance(_scriptableObjectPool, target);
    // The old state has gone, so the switch must be completed whatever the listeners do.
    Guarded(_actor.Target(), [&] {
        if (transition) transition->OnTransition(_actor, old, next);
        onStateTransition.Raise(old, next, transition);
    });
    ReturnInstance(old);
    StopEvaluating(_currentStateTransitions);
    return next;
}

void ActorStateMachine::MakeCurrent(const StateRef& instance) {
    if (_currentExits) _currentExits->callbacks = std::exchange(_currentCallbacks, {});
    _currentState = instance;
    _currentAsNamed = instance->RealReference();
    _currentExits = &ExitsOf(_currentAsNamed);
    _currentCallbacks = std::exchange(_currentExits->callbacks, {});
    StartEvaluating(*_currentExits, instance, _currentStateTransitions);
}

// One might expect a failing entry step to reach whoever started or switched the machine. The
// machine would then stop between two states (a start for good, neither running nor stopped), so
// the failure is logged with the state, which stays current. The same holds for the announcement
// and for the transition copies that a switch starts and stops.
void ActorStateMachine::EnterCurrent() {
    const StateRef state = _currentState;
    Guarded(state.Target(), [&] { state->CheckoutEnter(_actor); });
}

/// Says so once, and again only after a chain of switches has come to rest by itself.
void ActorStateMachine::CutOff(const StateRef& target) {
    _phase = Phase::CutOff;
    if (_wasCutOff) return;
    Log::Error(fmt::format("{} switches states without end, and was stopped between {} and {}",
                           _actor->Name(), TextOf(_currentState), TextOf(target)),
               _actor);
}

}  // namespace QZ::Vorlund::Core
