#pragma once

#include "vorlund-core/states/StateField.h"

namespace QZ::Vorlund::Core {

/// Runs one of two states by a flag, and changes over whenever that does, even after finishing.
class BranchStates : public MonoStateComponent, public IInitializedSubState {
public:
    static void Describe(TypeBuilder<BranchStates> type);

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) override;

private:
    void OnEnter() override;
    void OnExit() override;
    void ChooseBranch();
    void LeaveBranch();

    Ref<boolCVK> booleanCVK;
    Var<bool> boolean;
    StateField _trueState, _falseState;
    StateRef _currentState;
    Ref<IScriptableObjectPool> _scriptableObjectPool;
    bool _isInitialized = false;
    /// While the branch that ran exits.
    bool _isLeaving = false;
};

}  // namespace QZ::Vorlund::Core
