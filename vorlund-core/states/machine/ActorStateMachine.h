#pragma once

#include <span>

#include "engine/scene/FrameReads.h"
#include "vorlund-core/states/machine/ActorStateBinding.h"

namespace QZ::Vorlund::Core {

/// Runs one state at a time for an actor. It has no clock: its owner asks it to evaluate. States
/// are given as content names them, while `CurrentState` and the event carry the running instances.
///
/// What each call does in each phase (a transition that fires does as `SetState`):
///
/// | phase    | `Start`  | `SetState`           | `Finish`             | `EvaluateTransitions` |
/// |----------|----------|----------------------|----------------------|-----------------------|
/// | stopped  | starts   | refused              | refused              | nothing               |
/// | entering | refused  | switches             | refused              | evaluates             |
/// | running  | refused  | switches             | finishes             | evaluates             |
/// | leaving  | refused  | after the next entry | after the next entry | nothing               |
/// | cut off  | refused  | ignored              | finishes             | evaluates             |
///
/// Entering is the start's first entry and its announcement: the machine counts as running only
/// after them: until then `IsRunning` is false and `Finish` is refused, also while a switch made
/// inside that entry leaves a state or is cut off. Leaving runs from the old state's exit to the
/// return of its copies, the announcement of the switch between. Cut off is the rest of a chain of
/// switches that went on without end; it ends when the call that began the chain returns.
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
    /// Names what an evaluation without a switch reads first. Inlined by force, as the reads are.
    [[gnu::always_inline]] void AnticipateEvaluation(FrameReads& reads) const {
        reads.LifeOf(_currentState);
        reads.Each(CallbackSpan(_currentCallbacks));
    }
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
    enum class Phase : std::uint8_t { Stopped, Entering, Running, Leaving, CutOff };

    /// The conditions are asked in every frame, so they lie side by side, one to a cache line.
    struct alignas(64) Callback {
        Delegate<bool()> condition;
        Shared<CallbackTransitionInfo> info;
    };
    using Callbacks = std::vector<Callback>;
    using CallbackSpan = std::span<const Callback>;
    /// The ways out of one state, or out of any. While the state is current, its callbacks are
    /// lent to the machine, which keeps them beside what else a frame reads.
    struct Exits {
        Callbacks callbacks;
        std::vector<ActorStateBinding> bindings;
    };

    Exits& ExitsOf(const StateRef& state);
    /// Wherever they are kept at the moment.
    Callbacks& CallbacksOf(const StateRef& fromState);
    /// `list` gives the callbacks as they stand, since a condition may change them.
    template <class List>
    bool TakeCallback(List list);
    bool Take(CallbackSpan callbacks, const CallbackTransitionInfo* asked);
    void EvaluateAssets();
    bool Fires(const Ref<ActorStateTransition>& copy) const;
    Trigger RunningCopyOf(const Trigger& trigger) const;

    void Switch(const StateRef& target, const Ref<IActorStateTransition>& transition);
    void Step(const StateRef& target, const Ref<IActorStateTransition>& transition);
    StateRef Leave(const StateRef& target, const Ref<IActorStateTransition>& transition);
    void MakeCurrent(const StateRef& instance);
    void EnterCurrent();
    void CutOff(const StateRef& target);
    void StartEvaluating(const Exits& exits, const StateRef& from,
                         std::vector<TransitionInfo>& entries);
    void StopEvaluating(std::vector<TransitionInfo>& entries);

    // What a frame without a switch reads comes first, and fits in one cache line. The machine's
    // size counts too: 16 bytes more moved an actor's allocations and doubled a crowd's frame.
    StateRef _currentState;
    /// The current state's, lent by `_currentExits` until the state is left.
    Callbacks _currentCallbacks;
    Exits* _currentExits = nullptr;
    bool _hasAnyStateCallbacks = false;
    /// Whether either list of transition entries below holds any, so that a frame need not read
    /// the lists.
    bool _hasAssetTransitions = false;
    Phase _phase = Phase::Stopped;
    bool _isInitialized = false;
    /// From the end of the start's first entry to the finish.
    bool _isRunning = false;
    /// Whether the last chain was cut off, so that one met again in every frame is told of once.
    bool _wasCutOff = false;
    /// Asked for while leaving a state, and done just after the next entry: the finish goes first.
    bool _finishAfterEntry = false;
    /// How deeply the switches under way are nested: a chain longer than a bound has no end.
    std::uint8_t _chainDepth = 0;
    std::vector<TransitionInfo> _anyStateTransitions, _currentStateTransitions;
    Exits _anyState;

    StateRef _currentAsNamed;
    StateRef _stateAfterEntry;
    Ref<IMainBehaviour> _actor;
    Ref<IScriptableObjectPool> _scriptableObjectPool;
    OrderedMap<StateRef, Shared<Exits>> _exits;
};

}  // namespace QZ::Vorlund::Core
