#pragma once

#include "vorlund-core/behaviours/ActionTable.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"

namespace QZ::Vorlund::Core {

/// A component with an initialize and a finish step. After finishing it can be initialized again.
class ComponentStateFacade : public Component {
public:
    static void Describe(TypeBuilder<ComponentStateFacade> type);

    void Initialize();
    void Finish();

protected:
    virtual void OnInitialize() {}
    virtual void OnFinish() {}

    Ref<IVariableBlackboard> _variableBlackboard;
    bool _isInitialized = false;
    /// Never cleared again.
    bool _isFinished = false;
};

/// A facade that action keys drive. A key without an action is ignored.
class InvokableComponentStateFacade : public ComponentStateFacade,
                                      public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<InvokableComponentStateFacade> type);

    void Invoke(const Ref<ActionKey<>>& key) override;

protected:
    void OnInitialize() override;
    /// Runs at each initialization, on a table that holds only the finish key.
    virtual void OnInstallActions(ActionTable&) {}

private:
    Ref<ActionKey<>> _initializeKey;
    Ref<ActionKey<>> _finishKey;
    ActionTable _invokableActions;
};

}  // namespace QZ::Vorlund::Core
