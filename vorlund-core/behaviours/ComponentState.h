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
    bool IsFullyActivated() const { return _activation.complete; }
    bool IsFullyDeactivated() const { return _deactivation.complete; }
    bool IsActivating() const { return _activation.running; }
    bool IsDeactivating() const { return _deactivation.running; }
    bool IsCancellingActivating() const { return _activation.cancelling; }
    bool IsCancellingDeactivating() const { return _deactivation.cancelling; }

    void Initialize(const Ref<IVariableBlackboard>& variableBlackboard);
    void Activate() { Request(_activation); }
    void Deactivate() { Request(_deactivation); }

    /// Each completes a change or its cancellation now, whatever the evaluation says.
    void CheckoutActivate() { Complete(_activation); }
    void CheckoutDeactivate() { Complete(_deactivation); }
    void CheckoutCancelActivate() { Cancel(_activation); }
    void CheckoutCancelDeactivate() { Cancel(_deactivation); }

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
    struct Rules;
    /// One of the two directions.
    struct Change {
        const Rules& rules;
        bool running = false;
        bool cancelling = false;
        bool complete = false;
    };

    static const Rules Activation, Deactivation;

    Change& Opposite(const Change& change) {
        return &change == &_activation ? _deactivation : _activation;
    }
    void Request(Change& change);
    void Complete(Change& change);
    void Cancel(Change& change);
    void Poll();
    /// Polls for exactly as long as something is waited for.
    void UpdatePolling();

    Change _activation{Activation};
    Change _deactivation{Deactivation};
    bool _isInitialized = false;
};

}  // namespace QZ::Vorlund::Core
