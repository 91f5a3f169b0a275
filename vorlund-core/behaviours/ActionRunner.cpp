/*
 * Maps keys to guarded initialize, start and stop actions, and keeps a callback signal beside
 * each. The table is installed on the first use of a key, and `RunAction` then looks the action up
 * in it. The flags enforce the order: initialize once, then start and stop in alternation.
 */
#include "vorlund-core/behaviours/ActionRunner.h"

namespace QZ::Vorlund::Core {

void ActionRunner::Describe(TypeBuilder<ActionRunner> type) {
    type.Field("_initializeAction", &ActionRunner::_initializeAction)
        .Field("_startAction", &ActionRunner::_startAction)
        .Field("_stopAction", &ActionRunner::_stopAction);
}

void ActionRunner::EnsureActionsInstalled() {
    // The flag is set before installing, so a subclass hook that comes back here does not install
    // twice.
    if (!std::exchange(_isInstalledActions, true)) InstallActions();
}

Shared<ActionRunner::CallbackSignal> ActionRunner::GetEventSignal(const Ref<BaseActionKey>& key) {
    EnsureActionsInstalled();
    return _actionCallback.At(key);
}

void ActionRunner::RunAction(const Ref<ActionKey<>>& key) {
    EnsureActionsInstalled();
    _actionDictionary.Run(key);
}

void ActionRunner::InvokeActionCallback(const Ref<BaseActionKey>& key) {
    const Shared<CallbackSignal> signal = GetEventSignal(key);
    // The signal passes itself along, so a listener can tell which one was raised.
    signal->Raise(signal, AsComponent()->GetGameObject());
}

bool ActionRunner::JudgeInitialize() {
    if (!_isInitialized) Log::Error("Object not initialized! Ignoring command", this);
    return _isInitialized;
}

void ActionRunner::InstallActions() {
    _actionDictionary.Add(_initializeAction, {this, &ActionRunner::ApplyInitialize});
    _actionDictionary.Add(_startAction, {this, &ActionRunner::ApplyStart});
    _actionDictionary.Add(_stopAction, {this, &ActionRunner::ApplyStop});
    // Runs after the three built-in keys, which therefore keep their actions if a subclass adds
    // the same key, and before the loop below, so that subclass keys get signals too.
    OnInstallActions(_actionDictionary);
    for (const auto& [key, action] : _actionDictionary)
        _actionCallback.Add(key, MakeShared<CallbackSignal>());
}

void ActionRunner::ApplyInitialize() {
    if (_isInitialized) return Log::Info("Object already initialized! Ignoring command", this);
    InitializeAction();
    // Set after the hook, so `InitializeAction` still sees the object as uninitialized, and a
    // throw leaves it so.
    _isInitialized = true;
    LogApplied("Initialize Action Applied -> ");
}

void ActionRunner::ApplyStart() {
    if (!_isInitialized)
        return Log::Error("Tried starting without initialization, NOT ALLOWED!", this);
    if (_isRunning) return Log::Info("Object already IS running! Ignoring command", this);
    StartAction();
    _isRunning = true;
    LogApplied("Start Action Applied -> ");
}

void ActionRunner::ApplyStop() {
    if (!_isInitialized)
        return Log::Error("Tried stopping without initialization, NOT ALLOWED!", this);
    // After initialize, a stop without a start ends here: `_isInitialized` is true, `_isRunning`
    // false, and `StopAction` is not called.
    if (!_isRunning) return Log::Info("Object already IS NOT running! Ignoring command", this);
    StopAction();
    _isRunning = false;
    LogApplied("Stop Action Applied -> ");
}

void ActionRunner::LogApplied(const char* action) {
    if (CanDebug()) Log::Info(action + AsComponent()->Name(), this);
}

}  // namespace QZ::Vorlund::Core
