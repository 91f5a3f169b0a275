/*
 * Ties a listener's registration to its life. Registering comes before OnStart, so replayed phases
 * can arrive before OnStart has run.
 */
#include "vorlund-core/game-mode/SimplexGameModeBehaviour.h"

#include "vorlund-core/game-mode/SimplexGameModeBehaviourController.h"

namespace QZ::Vorlund::Core {

void SimplexGameModeBehaviour::WhenStarted() {
    SimplexGameModeBehaviourController::Register(this);
    OnStart();
}

void SimplexGameModeBehaviour::WhenDestroyed() {
    SimplexGameModeBehaviourController::Unregister(this);
    OnValidDestroy();
}

}  // namespace QZ::Vorlund::Core
