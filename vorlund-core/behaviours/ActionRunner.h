#pragma once

#include "vorlund-core/behaviours/ActionTable.h"
#include "vorlund-core/foundation/signals/EventSignal.h"

namespace QZ::Vorlund::Core {

template <class TSelf>
class IActionCallbackSignalKeeper {
public:
    using CallbackSignal = EventSignal<Ref<BaseEventSignal>, TSelf>;

    virtual ~IActionCallbackSignalKeeper() = default;

    virtual Shared<CallbackSignal> GetEventSignal(const Ref<BaseActionKey>& key) = 0;
};

/// What the two runnable behaviours share: guarded initialize, start and stop actions, and a
/// callback signal for each key. To be mixed into a component.
class ActionRunner : public IActionCallbackSignalKeeper<Ref<GameObject>> {
public:
    static void Describe(TypeBuilder<ActionRunner> type);

    bool IsInstalledActions() const { return _isInstalledActions; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsRunning() const { return _isRunning; }
    bool IsReadyForUpdate() const { return _isRunning && _isInitialized; }
    virtual bool CanDebug() const = 0;

    /// The table is built once: keys that are set later are not seen.
    void EnsureActionsInstalled();
    /// Throws a `KeyNotFoundError` for a key that has no action.
    Shared<CallbackSignal> GetEventSignal(const Ref<BaseActionKey>& key) override;

protected:
    virtual void InitializeAction() {}
    virtual void StartAction() {}
    virtual void StopAction() {}
    virtual void OnInstallActions(ActionTable&) {}

    void RunAction(const Ref<ActionKey<>>& key);
    /// For a subclass to say that the key's action has completed.
    void InvokeActionCallback(const Ref<BaseActionKey>& key);
    /// False, with an error, before initialization.
    bool JudgeInitialize();

private:
    void InstallActions();
    void ApplyInitialize();
    void ApplyStart();
    void ApplyStop();
    void LogApplied(const char* action);
    Component* AsComponent() { return &dynamic_cast<Component&>(*this); }

    Ref<ActionKey<>> _initializeAction;
    Ref<ActionKey<>> _startAction;
    Ref<ActionKey<>> _stopAction;
    ActionTable _actionDictionary;
    OrderedMap<Ref<BaseActionKey>, Shared<CallbackSignal>> _actionCallback;
    bool _isInstalledActions = false;
    bool _isInitialized = false;
    bool _isRunning = false;
};

}  // namespace QZ::Vorlund::Core
