#pragma once

#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::Vorlund::Core {

/// A component that switches itself on and off outside any state machine. Either change may take
/// several frames, and the opposite request cancels it, which may take frames too: subclasses say
/// when each is complete. A fresh one is neither fully activated nor fully deactivated.
class ComponentState : public Component {
public:
    static void Describe(TypeBuilder<ComponentState> type);

    bool IsInitialized() const { return _isInitialized; }
    bool IsFullyActivated() const { return _isFullyActivated; }
    bool IsFullyDeactivated() const { return _isFullyDeactivated; }
    bool IsActivating() const { return _isActivating; }
    bool IsDeactivating() const { return _isDeactivating; }
    bool IsCancellingActivating() const { return _isCancellingActivating; }
    bool IsCancellingDeactivating() const { return _isCancellingDeactivating; }

    void Initialize(const Ref<IVariableBlackboard>& variableBlackboard);
    void Activate();
    void Deactivate();

    /// Each completes a change or its cancellation now, whatever the evaluation says.
    void CheckoutActivate();
    void CheckoutDeactivate();
    void CheckoutCancelActivate();
    void CheckoutCancelDeactivate();

    Event<> onActivated;
    Event<> onDeactivated;

protected:
    virtual void OnInitialize() {}
    virtual void OnStartActivate() {}
    virtual bool OnEvaluateActivate() { return true; }
    virtual void OnActivate() {}
    virtual bool OnEvaluateCancelActivate() { return true; }
    virtual void OnCancelActivate() {}
    virtual void OnStartDeactivate() {}
    virtual bool OnEvaluateDeactivate() { return true; }
    virtual void OnDeactivate() {}
    virtual bool OnEvaluateCancelDeactivate() { return true; }
    virtual void OnCancelDeactivate() {}

    Ref<IVariableBlackboard> _variableBlackboard;

private:
    // What is waited for is asked once a frame, by one of these, for as long as it is waited for.
    void PollActivate();
    void PollDeactivate();
    void PollCancelActivate();
    void PollCancelDeactivate();
    void StartPolling(void (ComponentState::*poll)());
    void StopPolling(void (ComponentState::*poll)());

    bool _isInitialized = false;
    bool _isFullyActivated = false;
    bool _isFullyDeactivated = false;
    bool _isActivating = false;
    bool _isCancellingActivating = false;
    bool _isDeactivating = false;
    bool _isCancellingDeactivating = false;
};

}  // namespace QZ::Vorlund::Core
