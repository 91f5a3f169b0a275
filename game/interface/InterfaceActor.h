#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/ActorKeys.h"
#include "vorlund-core/states/StateField.h"
#include "vorlund-core/states/machine/ActorStateMachine.h"

namespace QZ::Game {

/// What panels and store cards share: a root machine that starts at initialization, and a state
/// that runs beside it. Each frame it evaluates the machine, then raises `onUpdate`.
class InterfaceActor : public Actor,
                       public FrameEvents,
                       public ActorKeys,
                       public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<InterfaceActor> type);

    void Invoke(const Ref<ActionKey<>>& key) override { Obey(key, this, true); }

protected:
    void InitializeAction() override;
    void FinishAction() override;
    /// The data-asset pool's variable, reported when it is missing.
    Var<Ref<IScriptableObjectPool>> BindPool() const;
    /// Enters the side state, and starts the root machine.
    void InitializeWith(const Var<Ref<IScriptableObjectPool>>& pool);

    /// Once: initializes the states, and gives the root machine's bindings.
    virtual std::vector<ActorStateBinding> PrepareBindings(
        const Ref<IScriptableObjectPool>& pool) = 0;
    /// Does nothing when the machine could not start, which has been reported.
    void ForceState(const StateRef& state);

    ActorStateMachine _rootStateMachine;
    StateField _initializeState;

private:
    void EachFrame() override;
    void EachPhysicsStep() override;
    void EachLateFrame() override;

    bool _fsmActorInfo = false;
    StateField _parallelAlwaysState;
    Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
};

}  // namespace QZ::Game
