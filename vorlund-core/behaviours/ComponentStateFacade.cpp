/*
 * Switches a component between uninitialized and initialized, logging an error for a call that
 * comes in the wrong state. In the invokable kind, the initialize key calls `Initialize`, whose
 * hook fills the action table, and other keys are then run from that table, the finish key leading
 * to `Finish`.
 */
#include "vorlund-core/behaviours/ComponentStateFacade.h"

namespace QZ::Vorlund::Core {

void ComponentStateFacade::Describe(TypeBuilder<ComponentStateFacade> type) {
    type.Base<Component>()
        .FieldPair("_variableBlackboard", &ComponentStateFacade::_variableBlackboard)
        .Method("Initialize", &ComponentStateFacade::Initialize)
        .Method("Finish", &ComponentStateFacade::Finish);
}

void ComponentStateFacade::Initialize() {
    if (_isInitialized) return Log::Error("Already initialized", this);
    OnInitialize();
    // Set after the hook, so a hook that throws leaves the component uninitialized.
    _isInitialized = true;
}

void ComponentStateFacade::Finish() {
    if (!_isInitialized)
        return Log::Error("You cannot finish something that has not initialized!", this);
    OnFinish();
    _isInitialized = false;
    _isFinished = true;
}

void InvokableComponentStateFacade::Describe(TypeBuilder<InvokableComponentStateFacade> type) {
    type.Base<ComponentStateFacade>()
        .Field("_initializeKey", &InvokableComponentStateFacade::_initializeKey)
        .Field("_finishKey", &InvokableComponentStateFacade::_finishKey)
        .Method("Invoke", &InvokableComponentStateFacade::Invoke);
}

void InvokableComponentStateFacade::Invoke(const Ref<ActionKey<>>& key) {
    // Compared before the state check, since this key has to work while the facade is not
    // initialized.
    if (key == _initializeKey) return Initialize();
    if (!_isInitialized)
        return Log::Error("You cannot invoke action on facade that is not initialized", this);
    _invokableActions.Run(key);
}

void InvokableComponentStateFacade::OnInitialize() {
    // Without this, a second initialization would add the finish key to a table that still holds
    // it.
    _invokableActions.Clear();
    _invokableActions.Add(_finishKey, {this, &ComponentStateFacade::Finish});
    OnInstallActions(_invokableActions);
}

}  // namespace QZ::Vorlund::Core
