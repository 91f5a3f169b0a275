/*
 * Wires a fixed graph of seven states, so that a subclass supplies only the decisions and, if it
 * wants, a reaction to the transitions they cause. Initialize marks the machine, initializes the
 * states, adds the transitions and then hands over to the base, in that order. The evaluations
 * that the base makes later walk this graph.
 */
#include "vorlund-core/states/nested/ActivationStateMachineComponent.h"

namespace QZ::Vorlund::Core {

using Machine = ActivationStateMachineComponent;

void Machine::Describe(TypeBuilder<Machine> type) {
    type.Base<StateMachineComponent>()
        .Field("_optActivatedState", &Machine::_optActivatedState)
        .Field("_optDeactivatedState", &Machine::_optDeactivatedState)
        .Field("_optInitialState", &Machine::_optInitialState)
        .Field("_optRevertActivatingState", &Machine::_optRevertActivatingState)
        .Field("_optActivatingState", &Machine::_optActivatingState)
        .Field("_optRevertDeactivatingState", &Machine::_optRevertDeactivatingState)
        .Field("_optDeactivatingState", &Machine::_optDeactivatingState);
}

void Machine::Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    const StateField &initial = _optInitialState, &activating = _optActivatingState,
                     &activated = _optActivatedState, &deactivating = _optDeactivatingState,
                     &deactivated = _optDeactivatedState,
                     &revertActivating = _optRevertActivatingState,
                     &revertDeactivating = _optRevertDeactivatingState;
    // The base refuses a second run by asking its machine, not this mark, so setting the mark
    // early does not make the call at the end fail.
    MarkInitialized();
    InitializeSubStates(scriptableObjectPool, initial, deactivating, deactivated, activating,
                        activated, revertActivating, revertDeactivating);

    // Shared by the transitions that a decision guards. The finish transitions below are given no
    // action, so OnTransition does not hear of them.
    const CallbackTransitionInfo::Action action{this, &Machine::OnTransition};
    AddTransition(initial, activating, &Machine::DecideInitiallyActivating, action);
    AddTransition(initial, activated, &Machine::DecideInitiallyActivated, action);
    AddTransition(initial, deactivating, &Machine::DecideInitiallyDeactivating, action);
    AddTransition(initial, deactivated, &Machine::DecideInitiallyDeactivated, action);
    AddTransition(activated, deactivating, &Machine::DecideBeginDeactivate, action);
    AddTransition(deactivated, activating, &Machine::DecideBeginActivate, action);
    // Turning back, traced: in activating, DecideRevertActivating returns true and
    // revertActivating runs. If that finishes, the machine goes to deactivated; if
    // DecideContinueActivating returns true first, it goes back to activating, whose finish leads
    // to activated.
    AddTransition(activating, revertActivating, &Machine::DecideRevertActivating, action);
    AddTransition(revertActivating, activating, &Machine::DecideContinueActivating, action);
    AddTransition(deactivating, revertDeactivating, &Machine::DecideRevertDeactivating, action);
    AddTransition(revertDeactivating, deactivating, &Machine::DecideContinueDeactivating, action);
    AddFinishTransition(revertActivating, deactivated);
    AddFinishTransition(revertDeactivating, activated);
    AddFinishTransition(activating, activated);
    AddFinishTransition(deactivating, deactivated);
    StateMachineComponent::Initialize(scriptableObjectPool);
}

}  // namespace QZ::Vorlund::Core
