#pragma once

#include "game/Namespace.h"
#include "vorlund-core/states/nested/StateMachineComponent.h"

namespace QZ::Game {

/// A firing mode that takes a laser of the gun's own round its phases, in place of a pooled beam.
class LaserStateMachine : public StateMachineComponent {
public:
    struct StateInfo {
        static void Describe(TypeBuilder<StateInfo> type);

        StateRef InitialState, InActiveState, StartingState, EmittingState, StoppingState,
            StoppedState;
    };

    static void Describe(TypeBuilder<LaserStateMachine> type);

    bool HideStateMachine() const override { return true; }
    void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) override;

protected:
    virtual bool DecideInitialToInactive() { return true; }
    virtual bool DecideInactiveToStarting() = 0;
    virtual bool DecideStartingToEmitting() { return true; }
    virtual bool DecideEmittingToStopping() = 0;
    virtual bool DecideStoppingToStopped() = 0;
    virtual bool DecideStoppedToInactive() { return true; }

private:
    StateInfo _stateInfo;
};

/// Emits while one flag is set, and is ready again when another says that the laser has stopped.
class NormalLaserStateMachine : public LaserStateMachine {
public:
    static void Describe(TypeBuilder<NormalLaserStateMachine> type);

private:
    void OnVariableBlackboardReceivedAtEnter() override;
    bool DecideInactiveToStarting() override { return _shouldLaserStart->Value(); }
    bool DecideEmittingToStopping() override { return !_shouldLaserStart->Value(); }
    bool DecideStoppingToStopped() override { return _isLaserStopped->Value(); }

    Ref<boolCVK> _shouldLaserStartCVK, _laserStoppedCVK;
    Var<bool> _shouldLaserStart, _isLaserStopped;
};

}  // namespace QZ::Game
