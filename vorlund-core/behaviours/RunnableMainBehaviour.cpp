/*
 * Passes an action key first to the receivers in the base class and then to the behaviour's own
 * runner, and installs a greeting action for actors.
 */
#include "vorlund-core/behaviours/RunnableMainBehaviour.h"

namespace QZ::Vorlund::Core {

void RunnableMainBehaviour::Describe(TypeBuilder<RunnableMainBehaviour> type) {
    type.Base<MainBehaviour>().Base<ActionRunner>();
}

void RunnableMainBehaviour::Invoke(const Ref<ActionKey<>>& key) {
    MainBehaviour::Invoke(key);
    RunAction(key);
}

void GameActorMainBehaviour::Describe(TypeBuilder<GameActorMainBehaviour> type) {
    type.Base<RunnableMainBehaviour>().Field("_greetAction", &GameActorMainBehaviour::_greetAction);
}

void GameActorMainBehaviour::OnInstallActions(ActionTable& actions) {
    actions.Add(_greetAction, {this, &GameActorMainBehaviour::ApplyGreet});
}

void GameActorMainBehaviour::ApplyGreet() {
    // A greeting that comes too early is dropped, not stored: `_isGreeted` stays false, so a later
    // key can still greet.
    if (!JudgeInitialize() || _isGreeted) return;
    GreetAction();
    _isGreeted = true;
}

}  // namespace QZ::Vorlund::Core
