#pragma once

#include "vorlund-core/states/nested/StateMachineComponent.h"

namespace QZ::Vorlund::Core {

/// A machine that goes between activated and deactivated, and can turn back half way. A subclass
/// answers the decisions; bindings from content are ignored.
class ActivationStateMachineComponent : public StateMachineComponent {
public:
    static void Describe(TypeBuilder<ActivationStateMachineComponent> type);

    bool HideStateMachine() const override { return true; }
    void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) override;

protected:
    void OnInitializeWithData(ActorStateMachineData& data) override {
        data = {{}, _optInitialState.State()};
    }

    virtual bool DecideBeginDeactivate() = 0;
    virtual bool DecideBeginActivate() = 0;
    virtual bool DecideInitiallyActivating() = 0;
    virtual bool DecideInitiallyActivated() = 0;
    virtual bool DecideInitiallyDeactivated() = 0;
    virtual bool DecideInitiallyDeactivating() = 0;
    virtual bool DecideRevertActivating() = 0;
    virtual bool DecideContinueActivating() = 0;
    virtual bool DecideContinueDeactivating() = 0;
    virtual bool DecideRevertDeactivating() = 0;
    virtual void OnTransition(const Ref<IMainBehaviour>&, const StateRef& /*from*/,
                              const StateRef& /*to*/) {}

    StateField _optActivatedState, _optDeactivatedState, _optInitialState;
    StateField _optRevertActivatingState, _optActivatingState, _optRevertDeactivatingState,
        _optDeactivatingState;
};

}  // namespace QZ::Vorlund::Core
