/*
 * Passes the state, transition, graph and state machine types from the headers above to one
 * `TypeRegistry`, in calls grouped mostly by the header that declares them. Nothing is kept here:
 * what is added lives in the registry that the caller hands in.
 */
#include "vorlund-core/states/StateTypes.h"

#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/states/generic/ActionKeyTriggerTransition.h"
#include "vorlund-core/states/generic/ActivatorStates.h"
#include "vorlund-core/states/generic/InstantStates.h"
#include "vorlund-core/states/generic/ThresholdStates.h"
#include "vorlund-core/states/machine/ActorStateGraph.h"
#include "vorlund-core/states/machine/Transitions.h"
#include "vorlund-core/states/nested/ActivationStateMachineComponent.h"
#include "vorlund-core/states/nested/BranchStates.h"
#include "vorlund-core/states/nested/MultiStates.h"
#include "vorlund-core/states/nested/StateMachineComponent.h"
#include "vorlund-core/states/nested/SubStateMachineStates.h"

namespace QZ::Vorlund::Core {

// The types are template arguments, so a new one has to be named in one of these calls and have
// its header included above.
void RegisterStateTypes(TypeRegistry& types) {
    types.Add<ActorState, EmptyActorState, MonoStateComponent, ActionKeyTriggerTransition>();
    types.Add<ActorActivatorState, ActorGroupActivationState, ActorPartActivatorState>();
    types.Add<VariableReplacerState, ReturnToPoolState, StoppingPlayerState>();
    types.Add<ActorGroupThresholdSetBoolState, ActorStopOnFloatState, ActorStateGraph>();
    // An enum nested in a state is added on its own, since the state has a described field,
    // `_compareMode`, of that type.
    types.Add<ActorGroupThresholdSetBoolState::CompareMode>();
    types.Add<ActorStateTransition, EmptyActorStateTransition, TriggerActorStateTransition>();
    types.Add<ActivationStateMachineComponent, BranchStates>();
    types.Add<MultiStateComponent, MultiActorState>();
    types.Add<StateMachineComponent, StateMachineComponentCVK>();
    types.Add<SubStateMachineActorState, LinkedSubStateMachineActorState>();
    types.Add<SimplexEmptyState>();
}

}  // namespace QZ::Vorlund::Core
