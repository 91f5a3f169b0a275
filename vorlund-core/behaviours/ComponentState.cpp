#include "vorlund-core/behaviours/ComponentState.h"

#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Vorlund::Core {

struct ComponentState::Rules {
    void (ComponentState::*start)();
    bool (ComponentState::*isComplete)();
    void (ComponentState::*complete)();
    bool (ComponentState::*isCancelled)();
    void (ComponentState::*cancel)();
    Event<> ComponentState::*completed;
    const char* alreadyComplete;
    const char* alreadyRunning;
};

const ComponentState::Rules ComponentState::Activation{
    &ComponentState::OnStartActivate,
    &ComponentState::OnEvaluateActivate,
    &ComponentState::OnActivate,
    &ComponentState::OnEvaluateCancelActivate,
    &ComponentState::OnCancelActivate,
    &ComponentState::onActivated,
    "You cannot activate something that is already active",
    "Already Activating!"};

const ComponentState::Rules ComponentState::Deactivation{
    &ComponentState::OnStartDeactivate,
    &ComponentState::OnEvaluateDeactivate,
    &ComponentState::OnDeactivate,
    &ComponentState::OnEvaluateCancelDeactivate,
    &ComponentState::OnCancelDeactivate,
    &ComponentState::onDeactivated,
    "You cannot deactivate something that is already INACTIVE",
    "Already Deactivating!"};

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

void ComponentState::Request(Change& change) {
    const Rules& rules = change.rules;
    if (!_isInitialized) Log::Error("You must initialize first!", this);
    if (change.complete) return Log::Error(rules.alreadyComplete, this);
    if (change.running) return Log::Error(rules.alreadyRunning, this);
    change.cancelling = false;

    Change& opposite = Opposite(change);
    if (opposite.cancelling) return;  // That already leads where this request wants to go.
    if (std::exchange(opposite.running, false)) {
        opposite.cancelling = !(this->*opposite.rules.isCancelled)();
        if (opposite.cancelling) return UpdatePolling();
        Cancel(opposite);
    }

    // A cancellation just now marked this change complete, and one might expect that mark to stay.
    // But the change starts over here, so it is complete only when it completes: a component that
    // is still activating never says that it is fully activated.
    change.complete = opposite.complete = false;
    change.running = true;
    (this->*rules.start)();
    if (change.running && (this->*rules.isComplete)()) return Complete(change);
    UpdatePolling();
}

void ComponentState::Complete(Change& change) {
    change.running = false;
    change.complete = true;
    UpdatePolling();
    (this->*change.rules.complete)();
    (this->*change.rules.completed).Raise();
}

void ComponentState::Cancel(Change& change) {
    change.running = change.cancelling = false;
    Opposite(change).complete = true;
    UpdatePolling();
    (this->*change.rules.cancel)();
}

void ComponentState::Poll() {
    for (Change* change : {&_activation, &_deactivation}) {
        if (change->running && (this->*change->rules.isComplete)()) return Complete(*change);
        if (change->cancelling && (this->*change->rules.isCancelled)()) return Cancel(*change);
    }
}

void ComponentState::UpdatePolling() {
    StaticUpdater::onUpdate().Remove(this, &ComponentState::Poll);
    if (IsActivating() || IsDeactivating() || IsCancellingActivating() ||
        IsCancellingDeactivating()) {
        StaticUpdater::onUpdate().Add(this, &ComponentState::Poll);
    }
}

}  // namespace QZ::Vorlund::Core
