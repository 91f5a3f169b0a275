/*
 * Takes a projectile from a pool and launches it, on an action key or by a direct call. Initialize
 * looks up the interaction variables and the prefab variable in a persistent blackboard and must
 * run before a launch. LaunchPrefab hands the same variables to each projectile, so a later touch
 * overwrites what an earlier one wrote.
 */
#include "vorlund-weave/interaction/ProjectileLauncher.h"

#include "vorlund-weave/interaction/Projectile.h"

namespace QZ::Vorlund::Weave {

void ProjectileLauncher::Describe(TypeBuilder<ProjectileLauncher> type) {
    using Self = ProjectileLauncher;
    type.Base<MonoInstaller>()
        .Field("_launcherBlackboard", &Self::_launcherBlackboard)
        .Field("_defaultInteractionKey", &Self::_defaultInteractionKey)
        .Field("_interactionEvent", &Self::_interactionEvent)
        .Field("_launchActionKey", &Self::_launchActionKey)
        .Field("_interactionBBKey", &Self::_interactionBBKey)
        .Field("_interactionKeyCVK", &Self::_interactionKeyCVK)
        .Field("_launchedPrefabCVK", &Self::_launchedPrefabCVK)
        .Field("_interactorCVK", &Self::_interactorCVK)
        .Field("_interacteeCVK", &Self::_interacteeCVK)
        .Field("_launchPoint", &Self::_launchPoint)
        .Inject(&Self::_modelPersistentBlackboard)
        .Inject(&Self::_modelPool)
        .Method("LaunchPrefab", &Self::LaunchPrefab);
}

void ProjectileLauncher::InstallBindings() {
    Container()->BindInstance<ProjectileLauncher, IInitializable>(this);
}

void ProjectileLauncher::Initialize() {
    _interactionBlackboard = _modelPersistentBlackboard->GetBlackboard(_interactionBBKey);
    _interactionKeyVar = _interactionKeyCVK->Get(_interactionBlackboard);
    _interactorVar = _interactorCVK->Get(_interactionBlackboard);
    _interacteeVar = _interacteeCVK->Get(_interactionBlackboard);
    _launchedPrefab = _launchedPrefabCVK->Get(_interactionBlackboard);
}

void ProjectileLauncher::Invoke(const Ref<ActionKey<>>& key) {
    // Reads the variable at each launch, so a new prefab there counts from the next key on.
    if (key == _launchActionKey) LaunchPrefab(_launchedPrefab->Value());
}

void ProjectileLauncher::LaunchPrefab(const Ref<GameObject>& prefab) {
    const Ref<GameObject> copy = _modelPool->Retrieve(prefab);
    // Without a copy from the pool the launch is dropped silently.
    if (!copy) return;
    // Placed before the launch, because a mechanic may push along the object's forward direction
    // as soon as it is launched.
    copy->GetTransform()->SetPositionAndRotation(_launchPoint->Position(),
                                                 LookRotation(GetTransform()->Forward()));
    // The prefab needs a Projectile on the object that the pool returns.
    copy->GetComponent<Projectile>()->LaunchProjectile(
        _launchPoint->Position(), _launchPoint->Rotation(), _interactionBlackboard,
        _interactionKeyVar, _interacteeVar, _interactorVar, _defaultInteractionKey, GetGameObject(),
        _interactionEvent);
}

}  // namespace QZ::Vorlund::Weave
