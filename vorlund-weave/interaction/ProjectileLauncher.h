#pragma once

#include "engine/inject/Context.h"
#include "vorlund-core/blackboards/GraphBlackboard.h"
#include "vorlund-core/blackboards/global/GlobalBlackboardContainers.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/variables/ActionKey.h"
#include "vorlund-weave/interaction/InteractionVariables.h"

namespace QZ::Vorlund::Weave {

/// At an action key, launches a pooled `Projectile` along its own forward axis. The template and
/// the interaction's variables are in a persistent global blackboard.
class ProjectileLauncher : public MonoInstaller,
                           public IInitializable,
                           public IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<ProjectileLauncher> type);

    void InstallBindings() override;
    void Initialize() override;
    void Invoke(const Ref<ActionKey<>>& key) override;
    void LaunchPrefab(const Ref<GameObject>& prefab);
    Ref<Transform> LaunchPoint() const { return _launchPoint; }

private:
    /// For editing tools: a projectile finds it on this object.
    Ref<GraphBlackboard> _launcherBlackboard;
    Ref<GenericKey> _defaultInteractionKey;
    Ref<EventSignalContainer<>> _interactionEvent;
    Ref<ActionKey<>> _launchActionKey;
    Ref<BlackboardKey> _interactionBBKey;
    Ref<GenericKeyCVK> _interactionKeyCVK;
    Ref<GameObjectCVK> _launchedPrefabCVK, _interactorCVK, _interacteeCVK;
    Ref<Transform> _launchPoint;

    Ref<IModelGlobalPersistentBlackboardContainer> _modelPersistentBlackboard;
    Ref<IGameObjectPoolKeeper> _modelPool;
    Ref<IVariableBlackboard> _interactionBlackboard;
    Var<Ref<GenericKey>> _interactionKeyVar;
    Var<Ref<GameObject>> _interactorVar, _interacteeVar, _launchedPrefab;
};

}  // namespace QZ::Vorlund::Weave
