/*
 * Fires projectiles on a timer driven by the global frame update instead of a state. Initialize
 * binds the shot variables, Begin reads the wait and subscribes, and the frame handler shoots
 * whenever the wait has passed, until Stop or destruction unsubscribes. The two derived launchers
 * differ in what they write into a projectile's blackboard and in whether they name an owner for
 * it.
 */
#include "game/combat/projectiles/LauncherComponents.h"

#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

void TimedLauncher::Describe(TypeBuilder<TimedLauncher> type) {
    type.Base<Component>()
        .Base<ShotCycle>()
        .Method("Initialize", &TimedLauncher::Initialize)
        .Method("Begin", &TimedLauncher::Begin)
        .Method("Stop", &TimedLauncher::Stop)
        .Method("Shoot", &TimedLauncher::Shoot);
}

void TimedLauncher::Begin() {
    // Reads the wait variable that Initialize binds, so Initialize has to come first.
    RestartWait();
    // One might expect each start to listen to the frames, but a second listener would shoot
    // twice as often: a running launcher only starts its wait over.
    if (!std::exchange(_isRunning, true))
        StaticUpdater::onUpdate().Add(this, &TimedLauncher::OnUpdate);
}

void TimedLauncher::Stop() {
    if (std::exchange(_isRunning, false))
        StaticUpdater::onUpdate().Remove(this, &TimedLauncher::OnUpdate);
}

void TimedLauncher::OnUpdate() {
    // A frame event that is under way may still call a launcher that was stopped during it; the
    // flag keeps that call from shooting.
    if (_isRunning && TickWait()) Shoot();
}

void TimedLauncher::Shoot() {
    // Starting over before the ammunition check makes an empty launcher, or one whose pool yields
    // nothing, wait a full turn before it tries again. The length stays the one that Begin read.
    ResetWait();
    if (HasAmmo()) Launch();
}

void TimedLauncher::HandBlackboardTo(const Ref<IActor>& projectile) const {
    _blackboardCVK->Get(projectile->GetVariableBlackboard())->SetValue(_blackboard);
}

void ProjectileLauncherComponent::Describe(TypeBuilder<ProjectileLauncherComponent> type) {
    // LauncherBehaviour publishes these same two inherited members under other names, so the field
    // names of the two classes are not interchangeable.
    type.Base<TimedLauncher>()
        .Field("_launcherBlackboard", &ProjectileLauncherComponent::_blackboard)
        .Field("_launcherBlackboardCVK", &ProjectileLauncherComponent::_blackboardCVK);
}

void ProjectileLauncherComponent::Load(const Ref<IActor>& projectile) {
    HandBlackboardTo(projectile);
}

void LauncherBehaviour::Describe(TypeBuilder<LauncherBehaviour> type) {
    type.Base<TimedLauncher>()
        .Field("_variableBlackboard", &LauncherBehaviour::_blackboard)
        .Field("_variableBlackboardCVK", &LauncherBehaviour::_blackboardCVK)
        .Field("_moveSpeedCVK", &LauncherBehaviour::_moveSpeedCVK)
        .Field("_moveSpeed", &LauncherBehaviour::_moveSpeed)
        .Field("_loadedCVK", &LauncherBehaviour::_loadedCVK)
        .Field("_loadedValue", &LauncherBehaviour::_loadedValue);
}

void LauncherBehaviour::Load(const Ref<IActor>& projectile) {
    HandBlackboardTo(projectile);
    // Load runs before the projectile begins, so both values are in place for whatever reads them
    // at its start.
    _moveSpeedCVK->Get(projectile->GetVariableBlackboard())->SetValue(_moveSpeed);
    _loadedCVK->Get(projectile->GetVariableBlackboard())->SetValue(_loadedValue);
}

}  // namespace QZ::Game
