/*
 * Keeps the set of listeners and passes each phase on to them. The set is a service apart from the
 * controller, so registering works without an instance; a listener added while one is ready has
 * the past phases replayed to it at once.
 */
#include "vorlund-core/game-mode/SimplexGameModeBehaviourController.h"

namespace QZ::Vorlund::Core {

namespace {

using BehaviourSet = OrderedSet<Ref<SimplexGameModeBehaviour>>;

BehaviourSet& Behaviours() {
    struct Listeners {
        BehaviourSet _simplexGameModeBehaviourSet;
    };
    return Service<Listeners>()._simplexGameModeBehaviourSet;
}

}  // namespace

void SimplexGameModeBehaviourController::Describe(
    TypeBuilder<SimplexGameModeBehaviourController> type) {
    using Self = SimplexGameModeBehaviourController;
    type.Base<NonPersistentSingleton<Self>>()
        .Base<GameModeLink>()
        .Field("_initializeKey", &Self::_initializeKey)
        .Field("_isGameModeEndingCVK", &Self::_isGameModeEndingCVK)
        .Field("_endingGameModeEvent", &Self::_endingGameModeEvent)
        .Method("Invoke", &Self::Invoke);
}

void SimplexGameModeBehaviourController::Register(const Ref<SimplexGameModeBehaviour>& behaviour) {
    // Add is false for a listener already in the set, which keeps a second call from replaying the
    // phases again.
    if (Behaviours().Add(behaviour) && IsInstanceReady())
        Instance()->Replay(*behaviour, GameModePhase::Ending);
}

void SimplexGameModeBehaviourController::Unregister(
    const Ref<SimplexGameModeBehaviour>& behaviour) {
    Behaviours().Remove(behaviour);
}

void SimplexGameModeBehaviourController::Invoke(const Ref<ActionKey<>>& key) {
    if (key == _initializeKey) Initialize();
}

void SimplexGameModeBehaviourController::Forward(GameModePhase phase, bool replayed) {
    // Walks a copy, as a listener may change the set while it is called. The second check drops
    // those removed since: with A, B and C, if A unregisters B, only C is still called.
    for (const Ref<SimplexGameModeBehaviour>& behaviour : BehaviourSet(Behaviours())) {
        if (behaviour && Behaviours().Contains(behaviour)) behaviour->Receive(phase, replayed);
    }
}

}  // namespace QZ::Vorlund::Core
