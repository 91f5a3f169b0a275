#include "vorlund-core/actors/variants/FSMActor.h"

namespace QZ::Vorlund::Core {

void FSMActor::Describe(TypeBuilder<FSMActor> type) {
    type.Base<Actor>()
        .Base<ActorKeys>()
        .Field("_initializeState", &FSMActor::_initializeState)
        .Field("_beginningState", &FSMActor::_beginningState)
        .Field("_stoppingState", &FSMActor::_stoppingState)
        .Field("_inactiveState", &FSMActor::_inactiveState)
        .Field("_activeState", &FSMActor::_activeState)
        .Field("_scriptableObjectPoolCVK", &FSMActor::_scriptableObjectPoolCVK)
        .Method("SetBeginning", &FSMActor::SetBeginning)
        .Method("SetStopping", &FSMActor::SetStopping);
}

// Neither command is refused otherwise. One might let them through here too, but a machine that
// is not running cannot switch, and the actor would claim to run with no state behind it.
bool FSMActor::MachineHasStarted(std::string_view starting) const {
    if (_rootStateMachine.IsRunning()) return true;
    if (_isInitialized) {
        Log::Info("State machine has not started! Ignoring command" + Name(), this);
    } else {
        Log::Error(fmt::format("Tried {} without initialization, NOT ALLOWED!{}", starting, Name()),
                   this);
    }
    return false;
}

void FSMActor::Begin() {
    if (!MachineHasStarted("starting")) return;
    Actor::Begin();
    DebugLine("Begin ");
    SetBeginning();
}

void FSMActor::Stop() {
    if (!MachineHasStarted("stopping")) return;
    Actor::Stop();
    DebugLine("Stop ");
    SetStopping();
}

// Each watcher joins the machine's listeners when its phase is set, and leaves on the arrival, so
// it hears a switch after those who listened before the phase began.
void FSMActor::SetBeginning() {
    if (!std::exchange(_isTrackingForActiveAfterBeginning, true))
        _rootStateMachine.onStateTransition.Add(this, &FSMActor::WatchActiveArrival);
    if (CanDebug()) Log::Info("Setting beginning state");
    _rootStateMachine.SetState(_beginningState.State());
}

void FSMActor::SetStopping() {
    if (!std::exchange(_isTrackingForInactiveAfterStopping, true))
        _rootStateMachine.onStateTransition.Add(this, &FSMActor::WatchInactiveArrival);
    _rootStateMachine.SetState(_stoppingState.State());
}

void FSMActor::InitializeAction() {
    // Prepared once, where one might expect it at every initialization: an actor initialized
    // again after finishing (a pooled one) would give its machine every binding a second time.
    if (!_rootStateMachine.IsInitialized()) InitializeMachine();
    if (!_initializeState.State()) Log::Error("Initial Actor State is null " + Name(), this);
    _rootStateMachine.Start(this, _initializeState.State());
}

void FSMActor::FinishAction() {
    // One might expect the arrival watchers to stay until their states are reached. A phase cut
    // short by finishing never completes, though, and a watcher left listening would report it
    // when the next initialization passes through the inactive state.
    StopWatchingActive();
    StopWatchingInactive();
    _rootStateMachine.Finish();
}

void FSMActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>&) {
    _rootStateMachine.AddCallbackTransition({_inactiveState.State(),
                                             _beginningState.State(),
                                             {this, &FSMActor::OnEvaluateBegin},
                                             {this, &FSMActor::OnTransitionToBeginning}});
    _rootStateMachine.AddCallbackTransition({_activeState.State(),
                                             _stoppingState.State(),
                                             {this, &FSMActor::OnEvaluateStop},
                                             {this, &FSMActor::OnTransitionToStopping}});
}

void FSMActor::InitializeMachine() {
    const Ref<IScriptableObjectPool> pool =
        PoolOf(_scriptableObjectPoolCVK, GetVariableBlackboard());
    // Only those not yet initialized, though one might expect all five: a state in two slots, or
    // one that another owner has initialized, would say it is already and refuse, or bind twice.
    InitializeSubStates(pool, _initializeState, _activeState, _inactiveState, _beginningState,
                        _stoppingState);
    std::vector<ActorStateBinding> bindings{
        ActorStateBinding::OnFinish(_initializeState.State(), _inactiveState.State()),
        ActorStateBinding::OnFinish(_beginningState.State(), _activeState.State()),
        ActorStateBinding::OnFinish(_stoppingState.State(), _inactiveState.State())};
    OnPrepareRootStateMachineBindings(bindings);
    _rootStateMachine.Initialize(bindings, pool);
}

// A pooled state is entered as a copy, so comparing the very object, as one might expect, would
// never see the arrival, and a pooled active or inactive state would leave its phase unreported.
//
// Each watcher leaves before it reports, where one might expect it to report first: a listener
// that begins (or stops) the actor again as it hears the report then finds no watcher, and has
// its own phase watched and reported in turn.
//
// A switch calls whoever listened as it began, so a watcher that has left since (the actor was
// finished by an earlier listener of that switch) is still called: it reports only while watching.
void FSMActor::WatchActiveArrival(const StateRef&, const StateRef& to,
                                  const Ref<IActorStateTransition>&) {
    if (to->RealReference() == _activeState.State() && StopWatchingActive()) CheckoutBegin();
}

void FSMActor::WatchInactiveArrival(const StateRef&, const StateRef& to,
                                    const Ref<IActorStateTransition>&) {
    if (to->RealReference() == _inactiveState.State() && StopWatchingInactive()) CheckoutStop();
}

bool FSMActor::StopWatchingActive() {
    if (!std::exchange(_isTrackingForActiveAfterBeginning, false)) return false;
    _rootStateMachine.onStateTransition.Remove(this, &FSMActor::WatchActiveArrival);
    return true;
}

bool FSMActor::StopWatchingInactive() {
    if (!std::exchange(_isTrackingForInactiveAfterStopping, false)) return false;
    _rootStateMachine.onStateTransition.Remove(this, &FSMActor::WatchInactiveArrival);
    return true;
}

void FSMActor::EachFrame() {
    // Each of its conditions asks whether it lives. Asking now overlaps that cache miss with
    // others.
    if (!_isInitialized || !IsAlive()) return;
    _rootStateMachine.EvaluateTransitions();
    onUpdate().Raise();
}

void FSMActor::AnticipateFrame(FrameReads& reads) const {
    reads.LifeOf(*this);
    _rootStateMachine.AnticipateEvaluation(reads);
    reads.ListenersOf(UpdateEvent());
}

// Few actors are heard at these two moments. One that nobody hears rests from the moment, which
// spares the scheduler a read of it, until someone asks for the event again.
void FSMActor::EachPhysicsStep() {
    if (!FixedUpdateEvent().HasListeners()) return SetResting(PhysicsStep, true);
    if (_isInitialized) FixedUpdateEvent().Raise();
}

void FSMActor::EachLateFrame() {
    if (!LateUpdateEvent().HasListeners()) return SetResting(LateFrame, true);
    if (_isInitialized) LateUpdateEvent().Raise();
}

Event<>& FSMActor::onFixedUpdate() {
    SetResting(PhysicsStep, false);
    return FrameEvents::onFixedUpdate();
}

Event<>& FSMActor::onLateUpdate() {
    SetResting(LateFrame, false);
    return FrameEvents::onLateUpdate();
}

void AutoFSMActor::Describe(TypeBuilder<AutoFSMActor> type) {
    type.Base<FSMActor>()
        .Field("_inactiveToBeginningTransition", &AutoFSMActor::_inactiveToBeginningTransition)
        .Field("_activeToStoppingTransition", &AutoFSMActor::_activeToStoppingTransition);
}

void AutoFSMActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    bindings.push_back(ActorStateBinding::When(_inactiveState.State(), _beginningState.State(),
                                               _inactiveToBeginningTransition));
    bindings.push_back(ActorStateBinding::When(_activeState.State(), _stoppingState.State(),
                                               _activeToStoppingTransition));
}

}  // namespace QZ::Vorlund::Core
