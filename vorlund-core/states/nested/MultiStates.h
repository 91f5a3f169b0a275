#pragma once

#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/states/StateField.h"

namespace QZ::Vorlund::Core {

/// Runs a set of states side by side, and finishes when any or all of them have; at once when the
/// set is empty. Companions are entered before and after the set, and do not count.
class MultiStateComponent : public MonoStateComponent, public IInitializedSubState {
public:
    static void Describe(TypeBuilder<MultiStateComponent> type);

    const std::vector<StateRef>& States() const { return _states; }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) override;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnStateFinish();
    void FinishIfDone();

    Ref<IScriptableObjectPool> _scriptableObjectPool;
    bool _finishIfAnyFinish = false;
    bool _isInitialized = false;
    std::size_t _finishCount = 0;
    /// How many of each group this entry has reached.
    std::size_t _parallelEntered = 0, _afterParallelEntered = 0;
    /// Every state on such an object joins the list that follows it here.
    Ref<Transform> _getExtraStatesTransform;
    std::vector<StateField> _configuredStates;
    Ref<Transform> _getExtraParallelStatesTransform;
    std::vector<Ref<MonoStateComponent>> _parallelStates;
    Ref<Transform> _getExtraAfterParallelStatesTransform;
    std::vector<Ref<MonoStateComponent>> _afterParallelStates;
    std::vector<StateRef> _states, _instanceStates;
};

/// The same for state assets, but a state that finishes while it is being entered is not counted.
class MultiActorState : public ActorState {
public:
    static void Describe(TypeBuilder<MultiActorState> type);

    const std::vector<Ref<ActorState>>& ActorStates() const { return _actorStates; }
    const std::vector<StateRef>& InstanceStates() const { return _instanceStates; }

    Ref<IScriptableObjectPool> SOPool;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnStateFinish();

    std::vector<Ref<ActorState>> _actorStates;
    std::vector<StateRef> _instanceStates;
    bool _finishIfAnyFinish = false;
    std::size_t _finishCount = 0;
};

}  // namespace QZ::Vorlund::Core
