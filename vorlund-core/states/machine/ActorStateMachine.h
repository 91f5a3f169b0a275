#pragma once

#include <span>

#include "vorlund-core/states/machine/ActorStateBinding.h"

namespace QZ::Vorlund::Core {

/// Runs one state at a time for an actor. It has no clock: its owner asks it to evaluate. States
/// are given as content names them, while `CurrentState` and the event carry the running instances.
class ActorStateMachine {
public:
    using Trigger = Ref<TriggerActorStateTransition>;

    ActorStateMachine() = default;
    ActorStateMachine(const ActorStateMachine&) = delete;
    ActorStateMachine& operator=(const ActorStateMachine&) = delete;

    bool IsInitialized() const { return _isInitialized; }
    bool IsRunning() const { return _isRunning; }
    const StateRef& CurrentState() const { return _currentState; }

    /// Adds to the bindings that it has.
    void Initialize(const std::vector<ActorStateBinding>& assetStateBindings,
                    const Ref<IScriptableObjectPool>& scriptableObjectPool);
    /// Counts from the next entry of `fromState`.
    void AddFinishTransition(const StateRef& fromState, const StateRef& toState);
    /// These two count at once.
    void AddCallbackTransition(const CallbackTransitionInfo& transitionInfo);
    void RemoveCallbackTransition(const CallbackTransitionInfo& transitionInfo);

    void Start(const Ref<IMainBehaviour>& actor, const StateRef& initialActorState);
    /// Tries the callbacks of any state, then of this one, then the assets of any state, then this
    /// one's bindings. Every switch evaluates again, so a chain of states passes in one call.
    void EvaluateTransitions();
    /// Asks for what an evaluation without a switch reads first to be brought into the cache.
    /// Inlined by force: g++ otherwise takes a function of nothing but prefetches for one without
    /// effect, and drops the call.
    [[gnu::always_inline]] void Prefetch() const {
        __builtin_prefetch(_currentState.Identity());
        for (const Callback& callback : _currentCallbacks) __builtin_prefetch(&callback);
    }
    /// A `SetState` or a `Finish` that comes between one state's exit and the next one's entry
    /// is carried out just after that entry.
    void SetState(const StateRef& state) { Switch(state, {}); }
    void Finish();

    /// A trigger is known to the machine for as long as a copy of it is being evaluated.
    bool ContainsTrigger(const Trigger& trigger) const {
        return static_cast<bool>(RunningCopyOf(trigger));
    }
    void PrimeTrigger(const Trigger& trigger);
    void CancelTrigger(const Trigger& trigger);
    void SetImmediateTransition(const Trigger& trigger);

    /// From, to, and the transition if there is one. Raised before `to` is entered, but for the
    /// first.
    Event<StateRef, StateRef, Ref<IActorStateTransition>> onStateTransition;

private:
    /// The conditions are asked in every frame, so they lie side by side, one to a cache line.
    struct alignas(64) Callback {
        Delegate<bool()> condition;
        Shared<CallbackTransitionInfo> info;
    };
    using Callbacks = std::vector<Callback>;
    using CallbackSpan = std::span<const Callback>;
    /// The ways out of one state, or out of any.
    struct Exits {
        Callbacks callbacks;
        std::vector<ActorStateBinding> bindings;
    };

    Exits& ExitsOf(const StateRef& state);
    /// `list` gives the callbacks as they stand, since a condition may change them.
    template <class List>
    bool TakeCallback(List list);
    bool Take(CallbackSpan callbacks, const CallbackTransitionInfo* asked);
    void NoteCallbacksOf(const Exits& exits);
    void EvaluateAssets();
    bool Fires(const Ref<ActorStateTransition>& copy) const;
    Trigger RunningCopyOf(const Trigger& trigger) const;

    /// Running, or entering the first state.
    bool IsSwitching() const { return _isRunning || _isStarting; }
    void Switch(StateRef target, Ref<IActorStateTransition> transition);
    StateRef Leave(const StateRef& target, const Ref<IActorStateTransition>& transition);
    void MakeCurrent(const StateRef& instance);
    void EnterCurrent();
    void CutOff(const StateRef& target);
    void StartEvaluating(const Exits& exits, const StateRef& from,
                         std::vector<TransitionInfo>& entries);
    void StopEvaluating(std::vector<TransitionInfo>& entries);
    void NoteAssetTransitions();

    // What a frame without a switch reads comes first, and fits in one cache line.
    StateRef _currentState;
    /// Those of `_currentExits`, kept here so that a frame need not read the exits.
    CallbackSpan _currentCallbacks;
    Exits* _currentExits = nullptr;
    bool _hasAnyStateCallbacks = false;
    /// Some transition asset is being evaluated, in this state or in any.
    bool _hasAssetTransitions = false;
    bool _isInitialized = false;
    bool _isRunning = false;
    bool _isStarting = false;
    bool _isBetweenStates = false;
    bool _isCutOff = false;
    bool _hasReportedCutOff = false;
    bool _finishRequested = false;
    int _depth = 0;
    std::vector<TransitionInfo> _anyStateTransitions, _currentStateTransitions;
    Exits _anyState;

    StateRef _currentAsNamed;
    StateRef _requestedState;
    Ref<IMainBehaviour> _actor;
    Ref<IScriptableObjectPool> _scriptableObjectPool;
    OrderedMap<StateRef, Shared<Exits>> _exits;
};

}  // namespace QZ::Vorlund::Core
