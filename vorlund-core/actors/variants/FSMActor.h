#pragma once

#include "vorlund-core/actors/ActorKeys.h"
#include "vorlund-core/states/StateField.h"
#include "vorlund-core/states/machine/ActorStateMachine.h"

namespace QZ::Vorlund::Core {

/// An actor whose phases are the states of a root machine: initialize, inactive, beginning, active,
/// stopping, and inactive again. Each frame it evaluates the machine, then raises `onUpdate`.
// The frame events come just before the machine among the fields, since a frame reads both.
class FSMActor : public Actor,
                 public ActorKeys,
                 public FrameEvents,
                 public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<FSMActor> type);

    void Invoke(const Ref<ActionKey<>>& key) override { Obey(key, this, true); }
    /// Both are refused while the machine is not running: with an error before initialization,
    /// and with a line that says so when initialization could not start it.
    void Begin() override;
    void Stop() override;
    /// The second halves of `Begin` and `Stop`: they leave the running flag alone.
    void SetBeginning();
    void SetStopping();

    /// Asking for either wakes the actor for that moment, from which it rests while nobody
    /// listens.
    Event<>& onFixedUpdate() override;
    Event<>& onLateUpdate() override;

protected:
    void InitializeAction() override;
    void FinishAction() override;

    virtual void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings);
    /// True to begin, or to stop, without being told.
    virtual bool OnEvaluateBegin() { return false; }
    virtual bool OnEvaluateStop() { return false; }
    virtual void OnTransitionToBeginning(const Ref<IMainBehaviour>&, const StateRef& /*from*/,
                                         const StateRef& /*to*/) {}
    virtual void OnTransitionToStopping(const Ref<IMainBehaviour>&, const StateRef& /*from*/,
                                        const StateRef& /*to*/) {}

    ActorStateMachine _rootStateMachine;
    StateField _initializeState, _beginningState, _stoppingState, _inactiveState, _activeState;

private:
    void InitializeMachine();
    /// Says why not, for the command named by `starting`, when the machine is not running.
    bool MachineHasStarted(std::string_view starting) const;
    void WatchActiveArrival(const StateRef& from, const StateRef& to,
                            const Ref<IActorStateTransition>&);
    void WatchInactiveArrival(const StateRef& from, const StateRef& to,
                              const Ref<IActorStateTransition>&);
    /// Whether it was watching.
    bool StopWatchingActive();
    bool StopWatchingInactive();

    void EachFrame() override;
    void AnticipateFrame(FrameReads& reads) const override;
    void EachPhysicsStep() override;
    void EachLateFrame() override;

    Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
    bool _isTrackingForActiveAfterBeginning = false;
    bool _isTrackingForInactiveAfterStopping = false;
};

/// Begins and stops when its transition assets say so.
class AutoFSMActor : public FSMActor {
public:
    static void Describe(TypeBuilder<AutoFSMActor> type);

private:
    void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) override;

    Ref<ActorStateTransition> _inactiveToBeginningTransition, _activeToStoppingTransition;
};

}  // namespace QZ::Vorlund::Core
