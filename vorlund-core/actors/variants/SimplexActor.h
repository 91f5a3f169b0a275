#pragma once

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/states/StateField.h"

namespace QZ::Vorlund::Core {

/// An actor without a machine: it enters its states in sequence, and goes back to its pool when the
/// stopping one finishes. It raises neither `onActorBegin` nor `onActorStopped`.
class SimplexActor : public Actor, public FrameEvents {
public:
    static void Describe(TypeBuilder<SimplexActor> type);

    void Begin() override;
    void Stop() override;

protected:
    void InitializeAction() override;

private:
    void EnterPhase(OptionalMonoStateField& state, void (SimplexActor::*whenFinished)());
    void OnBeginningFinished();
    void OnStoppingFinished();

    void EachFrame() override;
    void EachPhysicsStep() override;
    void EachLateFrame() override;

    OptionalMonoStateField _initializeState, _beginningState, _runningState, _stoppingState;
    Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
    Ref<IGameObjectPoolKeeperCVK> _poolKeeperCVK;
    Var<Ref<IGameObjectPoolKeeper>> _poolKeeper;
    Subscriptions _phaseHandler;
};

}  // namespace QZ::Vorlund::Core
