#include "vorlund-core/behaviours/ComponentState.h"

#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Vorlund::Core {

void ComponentState::Describe(TypeBuilder<ComponentState> type) {
    type.Base<Component>()
        .Method("Initialize", &ComponentState::Initialize)
        .Method("Activate", &ComponentState::Activate)
        .Method("Deactivate", &ComponentState::Deactivate);
}

void ComponentState::Initialize(const Ref<IVariableBlackboard>& variableBlackboard) {
    if (_isInitialized)
        return Log::Error("You are trying to initialize state that is already been initialized",
                          this);
    _variableBlackboard = variableBlackboard;
    OnInitialize();
    _isInitialized = true;
}

void ComponentState::Activate() {
    if (!_isInitialized) Log::Error("You must initialize first!", this);
    if (_isFullyActivated)
        return Log::Error("You cannot activate something that is already active", this);
    if (_isActivating) return Log::Error("Already Activating!", this);
    if (_isCancellingActivating) {
        _isCancellingActivating = false;
        StopPolling(&ComponentState::PollCancelActivate);
    }
    // That cancellation already leads back to activated.
    if (_isCancellingDeactivating) return;
    if (_isDeactivating) {
        StopPolling(&ComponentState::PollDeactivate);
        _isDeactivating = false;
        if (!OnEvaluateCancelDeactivate()) {
            _isCancellingDeactivating = true;
            return StartPolling(&ComponentState::PollCancelDeactivate);
        }
        CheckoutCancelDeactivate();
    }
    // A cancellation just now marked this component fully activated, and one might expect that
    // mark to stay. But the activation starts over here, so it is complete only when it completes:
    // a component that is still activating never says that it is fully activated.
    _isFullyDeactivated = _isFullyActivated = false;
    _isActivating = true;
    OnStartActivate();
    // A start hook that turned the change back has settled the component already; going on would
    // mark it activated beside deactivated.
    if (!_isActivating) return;
    if (OnEvaluateActivate()) return CheckoutActivate();
    StartPolling(&ComponentState::PollActivate);
}

void ComponentState::Deactivate() {
    if (!_isInitialized) Log::Error("You must initialize first!", this);
    if (_isFullyDeactivated)
        return Log::Error("You cannot deactivate something that is already INACTIVE", this);
    if (_isDeactivating) return Log::Error("Already Deactivating!", this);
    if (_isCancellingDeactivating) {
        _isCancellingDeactivating = false;
        StopPolling(&ComponentState::PollCancelDeactivate);
    }
    // That cancellation already leads back to deactivated.
    if (_isCancellingActivating) return;
    if (_isActivating) {
        StopPolling(&ComponentState::PollActivate);
        _isActivating = false;
        if (!OnEvaluateCancelActivate()) {
            _isCancellingActivating = true;
            return StartPolling(&ComponentState::PollCancelActivate);
        }
        CheckoutCancelActivate();
    }
    // As in `Activate`: a deactivation that has started over is complete only when it completes.
    _isFullyActivated = _isFullyDeactivated = false;
    _isDeactivating = true;
    OnStartDeactivate();
    // As in `Activate`: a start hook may have turned the change back.
    if (!_isDeactivating) return;
    if (OnEvaluateDeactivate()) return CheckoutDeactivate();
    StartPolling(&ComponentState::PollDeactivate);
}

// One might expect a checkout to complete the change and no more. Called from outside while the
// change is polled, it would leave the poll to complete the change a second time; so it ends that
// poll.
void ComponentState::CheckoutActivate() {
    _isActivating = false;
    _isFullyActivated = true;
    StopPolling(&ComponentState::PollActivate);
    OnActivate();
    onActivated.Raise();
}

void ComponentState::CheckoutDeactivate() {
    _isDeactivating = false;
    _isFullyDeactivated = true;
    StopPolling(&ComponentState::PollDeactivate);
    OnDeactivate();
    onDeactivated.Raise();
}

// One might expect a cancellation to clear only the flag of the change that it cancels. A wait
// left marked would have the component say that it is still cancelling once it has settled, so
// each clears the wait too, and ends the polls of both, as the checkouts above do.
void ComponentState::CheckoutCancelActivate() {
    _isActivating = _isCancellingActivating = false;
    _isFullyDeactivated = true;
    StopPolling(&ComponentState::PollActivate);
    StopPolling(&ComponentState::PollCancelActivate);
    OnCancelActivate();
}

void ComponentState::CheckoutCancelDeactivate() {
    _isDeactivating = _isCancellingDeactivating = false;
    _isFullyActivated = true;
    StopPolling(&ComponentState::PollDeactivate);
    StopPolling(&ComponentState::PollCancelDeactivate);
    OnCancelDeactivate();
}

void ComponentState::PollActivate() {
    if (OnEvaluateActivate()) CheckoutActivate();
}

void ComponentState::PollDeactivate() {
    if (OnEvaluateDeactivate()) CheckoutDeactivate();
}

void ComponentState::PollCancelActivate() {
    if (OnEvaluateCancelActivate()) CheckoutCancelActivate();
}

void ComponentState::PollCancelDeactivate() {
    if (OnEvaluateCancelDeactivate()) CheckoutCancelDeactivate();
}

void ComponentState::StartPolling(void (ComponentState::*poll)()) {
    StopPolling(poll);
    StaticUpdater::onUpdate().Add(this, poll);
}

void ComponentState::StopPolling(void (ComponentState::*poll)()) {
    StaticUpdater::onUpdate().Remove(this, poll);
}

}  // namespace QZ::Vorlund::Core
