/*
 * Wires six externally supplied sub-states into a firing cycle and lets virtual Decide methods say
 * when each step is taken. From the initial state the machine goes to inactive, then round
 * starting, emitting, stopping and stopped, back to inactive. NormalLaserStateMachine answers the
 * three open decisions from two blackboard flags.
 */
#include "game/combat/laser/machine/LaserStateMachine.h"

namespace QZ::Game {

void LaserStateMachine::StateInfo::Describe(TypeBuilder<StateInfo> type) {
    type.Field("InitialState", &StateInfo::InitialState)
        .Field("InActiveState", &StateInfo::InActiveState)
        .Field("StartingState", &StateInfo::StartingState)
        .Field("EmittingState", &StateInfo::EmittingState)
        .Field("StoppingState", &StateInfo::StoppingState)
        .Field("StoppedState", &StateInfo::StoppedState);
}

void LaserStateMachine::Describe(TypeBuilder<LaserStateMachine> type) {
    type.Base<StateMachineComponent>().FieldPair("_stateInfo", &LaserStateMachine::_stateInfo);
}

void LaserStateMachine::Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    using Self = LaserStateMachine;
    // The names bind by position, so they must keep the declaration order of StateInfo. All six
    // have the same type, and a swap would still compile.
    const auto& [initial, inactive, starting, emitting, stopping, stopped] = _stateInfo;
    MarkInitialized();
    for (const StateRef& state : {initial, inactive, starting, emitting, stopping, stopped})
        InitializeSubState(scriptableObjectPool, state);
    AddTransition(initial, inactive, &Self::DecideInitialToInactive);
    AddTransition(inactive, starting, &Self::DecideInactiveToStarting);
    // By default this step does not look at the start flag. A flag dropped during starting takes
    // effect only from emitting.
    AddTransition(starting, emitting, &Self::DecideStartingToEmitting);
    AddTransition(emitting, stopping, &Self::DecideEmittingToStopping);
    AddTransition(stopping, stopped, &Self::DecideStoppingToStopped);
    // Closes the loop at inactive, so no transition here leads back to initial.
    AddTransition(stopped, inactive, &Self::DecideStoppedToInactive);
    StateMachineComponent::Initialize(scriptableObjectPool);
}

void NormalLaserStateMachine::Describe(TypeBuilder<NormalLaserStateMachine> type) {
    type.Base<LaserStateMachine>()
        .Field("_shouldLaserStartCVK", &NormalLaserStateMachine::_shouldLaserStartCVK)
        .Field("_laserStoppedCVK", &NormalLaserStateMachine::_laserStoppedCVK);
}

// The Decide methods dereference both variables, so they must be bound before the first decision
// is asked for.
void NormalLaserStateMachine::OnVariableBlackboardReceivedAtEnter() {
    _shouldLaserStart = Bind(_shouldLaserStartCVK);
    _isLaserStopped = Bind(_laserStoppedCVK);
}

}  // namespace QZ::Game
