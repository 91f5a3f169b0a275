/*
 * Lets a state hold a whole machine, in three forms: an asset whose copies each run their own, an
 * object set up in code, and an asset that borrows a component's. The first two enter their
 * parallel states, start the machine and evaluate it on updates until they exit. The third only
 * passes entry and exit on to the component, which evaluates itself.
 */
#include "vorlund-core/states/nested/SubStateMachineStates.h"

#include "vorlund-core/states/nested/Companions.h"

namespace QZ::Vorlund::Core {

void SubStateMachineActorState::Describe(TypeBuilder<SubStateMachineActorState> type) {
    type.Base<ActorState>()
        .Base<EvaluationThrottle>()
        .Attribute(CreatableAsset{"States/SubStateMachineActorState", "SubStateMachineActorState"})
        .Inject(&SubStateMachineActorState::_scriptableObjectPool)
        .Field("_actorStateMachine", &SubStateMachineActorState::_actorStateMachine)
        .Field("_parallelStates", &SubStateMachineActorState::_parallelStates);
}

void SubStateMachineActorState::OnEnter() {
    for (const Ref<ActorState>& asset : _parallelStates) {
        if (!IsRunning()) return;
        // The new element is copied into a StateRef of its own. An entry that has this state
        // exited runs OnExit, whose Release empties the list, and a reference into the list would
        // then dangle while the entry is still under way.
        Companions::EnterOne(
            StateRef(_instanceStates.emplace_back(TakeInstance(_scriptableObjectPool, asset))),
            *this);
    }
    // Subscribed before the machine starts, so that an exit during the machine's first entry finds
    // the subscription there to drop.
    OnUpdate(&SubStateMachineActorState::Evaluate);
    Companions::StartMachine(*this, _actorStateMachine,
                             [&] { _actorStateMachine.Begin(GetMainBehaviour()); });
}

void SubStateMachineActorState::OnExit() {
    Companions::Release(_instanceStates);
    StopListening();
    _actorStateMachine.Finish();
}

// An update may come before the machine counts as running, for instance during its first entry.
// The throttle is then not even asked.
void SubStateMachineActorState::Evaluate() {
    if (_actorStateMachine.IsRunning() && IsEvaluationDue())
        _actorStateMachine.EvaluateTransitions();
}

void SimplexSubStateMachineState::Initialize(const Ref<IScriptableObjectPool>& soPool,
                                             const std::vector<ActorStateBinding>& bindings,
                                             const std::vector<StateRef>& parallelStates) {
    _parallelStates = parallelStates;
    // Only those not yet initialized, though one might expect every one: a machine among them that
    // adds transitions of its own would add them a second time before it refused.
    for (const StateRef& state : _parallelStates) InitializeSubState(soPool, state);
    _stateMachine.Initialize(bindings, soPool);
}

void SimplexSubStateMachineState::OnEnter() {
    // These are the given states themselves, not copies from the pool, so the exit needs only the
    // count of those reached and has nothing to give back.
    Companions::Enter(_parallelStates, *this, _parallelEntered);
    // InitialState is read here and not in Initialize, so it may be set between the two.
    Companions::StartMachine(*this, _stateMachine,
                             [&] { _stateMachine.Start(GetMainBehaviour(), InitialState); });
    OnUpdate(&SimplexSubStateMachineState::Evaluate);
}

void SimplexSubStateMachineState::OnExit() {
    Companions::Exit(_parallelStates, _parallelEntered);
    StopListening();
    _stateMachine.Finish();
}

void LinkedSubStateMachineActorState::Describe(TypeBuilder<LinkedSubStateMachineActorState> type) {
    type.Base<ActorState>()
        .Attribute(CreatableAsset{"State/LinkedSubStateMachineActorState",
                                  "LinkedSubStateMachineActorState"})
        .Field("_stateMachineComponent", &LinkedSubStateMachineActorState::_stateMachineComponent);
}

// The component is entered for this state's actor. It is not kept: the exit looks it up again
// through the same key.
void LinkedSubStateMachineActorState::OnEnter() {
    const Ref<StateMachineComponent> component = Bind(_stateMachineComponent)->Value();
    component->CheckoutEnter(GetMainBehaviour());
}

}  // namespace QZ::Vorlund::Core
