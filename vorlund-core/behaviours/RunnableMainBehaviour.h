#pragma once

#include "vorlund-core/behaviours/ActionRunner.h"
#include "vorlund-core/behaviours/MainBehaviour.h"

namespace QZ::Vorlund::Core {

/// A main behaviour that action keys initialize, start and stop. Its receivers get each key first.
class RunnableMainBehaviour : public MainBehaviour, public ActionRunner {
public:
    using ActionRunner::GetEventSignal;
    using MainBehaviour::GetEventSignal;

    static void Describe(TypeBuilder<RunnableMainBehaviour> type);

    bool CanDebug() const override { return MainBehaviour::CanDebug(); }
    void Invoke(const Ref<ActionKey<>>& key) override;
};

/// Can also be greeted: once, after it has been initialized.
class GameActorMainBehaviour : public RunnableMainBehaviour {
public:
    static void Describe(TypeBuilder<GameActorMainBehaviour> type);

protected:
    virtual void GreetAction() {}
    void OnInstallActions(ActionTable& actions) override;

private:
    void ApplyGreet();

    Ref<ActionKey<>> _greetAction;
    bool _isGreeted = false;
};

}  // namespace QZ::Vorlund::Core
