#pragma once

#include "vorlund-core/behaviours/ActionKeyListener.h"
#include "vorlund-core/states/machine/Transitions.h"

namespace QZ::Vorlund::Core {

/// Holds from the moment that its key reaches the actor's listener until it is started again.
class ActionKeyTriggerTransition : public ActorStateTransition {
    using Self = ActionKeyTriggerTransition;

public:
    static void Describe(TypeBuilder<Self> type) {
        type.Base<ActorStateTransition>()
            .Field("_actionKeyListenerCVK", &Self::_actionKeyListenerCVK)
            .Field("_actionKey", &Self::_actionKey);
    }

private:
    void OnStart() override {
        _trigger = false;
        const auto blackboard = _actor.As<IVariableBlackboardOwner>()->GetVariableBlackboard();
        _actionKeyListener = _actionKeyListenerCVK->Get(blackboard)->Value();
        _actionKeyListener->Register(_actionKey, {this, &Self::OnAction});
    }
    // One might expect the key to be given up in every case. A listener that has gone (its scene
    // is going) cannot be reached, and holds nothing to give up.
    void OnStop() override {
        if (_actionKeyListener) _actionKeyListener->Unregister(_actionKey, {this, &Self::OnAction});
    }
    void OnAction() { _trigger = true; }
    bool OnEvaluate(const Ref<IMainBehaviour>&) override { return _trigger; }

    Ref<ActionKeyListenerCVK> _actionKeyListenerCVK;
    Ref<ActionKey<>> _actionKey;
    Ref<ActionKeyListener> _actionKeyListener;
    bool _trigger = false;
};

}  // namespace QZ::Vorlund::Core
