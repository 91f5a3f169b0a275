#pragma once

#include "game/Namespace.h"
#include "game/combat/DetectorListState.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Turns towards the nearest detected actor of one faction, and runs its launchers while there is
/// one. The exit leaves the launchers as they are.
class TurretBehaviourState : public DetectorListState {
public:
    static void Describe(TypeBuilder<TurretBehaviourState> type);

private:
    void OnEnter() override;
    void OnExit() override { _triggerDetectorList->StopIfNot(); }
    void OnUniqueEnter(const Ref<GameObject>& detected);
    void OnUniqueExit(const Ref<GameObject>& detected);
    Ref<IActor> HostileActorOf(const Ref<GameObject>& detected) const;
    void Track();
    Ref<IActor> NearestTarget() const;
    void RunLaunchers(bool run);

    /// Radians for each frame, however long that is.
    float _rotationSpeed = 0;
    Ref<TriggerDetectorList> _triggerDetectorList;
    Ref<TransformCVK> _rotatedTransformCVK;
    Ref<ListActorCVK> _launchersCVK;
    Ref<stringCVK> _factionCVK;
    std::string _factionToAttack;

    Var<Ref<Transform>> _rotatedTransform;
    Var<SharedList<Ref<Actor>>> _launchers;
    OrderedSet<Ref<IActor>> _targetableActors;
    bool _hadTarget = false;
};

// clang-format off
class TurretActorBlackboard : public RowBlackboard<
    Imported<IGameObjectPoolKeeperCVK, "PoolModelCVK">,
    Imported<IScriptableObjectPoolCVK, "ScriptableObjectPoolCVK">,
    Preset<RigidbodyCVK, "MainRigidbodyCVK">,
    Preset<stringCVK, "FactionCVK">,
    Preset<floatCVK, "PerShotDurationCVK">,
    Preset<TransformCVK, "MoveTransformCVK">,
    Preset<TransformCVK, "TurretTransformCVK">,
    Preset<GameObjectPoolMemberBehaviourCVK, "PoolMemberCVK">,
    Preset<ListActorCVK, "ActorListCVK">> {};
// clang-format on

}  // namespace QZ::Game
