#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Chooses whom to walk to: the actor that hit this one, or else the nearest of a targetable type
/// that has come into the detector since the entry.
class HostileMoveTargetDecisionState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<HostileMoveTargetDecisionState> type);

private:
    /// Variables of the other actor.
    struct ActorData {
        Var<Ref<Transform>> MoveTransform;
        Var<std::string> MoveTargetType;
    };

    void OnEnter() override;
    void OnExit() override;
    void OnUniqueEnter(const Ref<GameObject>& object);
    void OnUniqueExit(const Ref<GameObject>& object);
    Ref<IActor> TargetableActor(const Ref<GameObject>& object) const;
    void Decide();
    Ref<Transform> ChooseNearest();

    Ref<ActorCVK> _hitActorCVK, _closestTargetActorCVK;
    Ref<TransformCVK> _moveTargetTransformCVK, _distanceCheckTransformCVK;
    Ref<TriggerDetectorListCVK> _detectorListCVK;
    /// These two are looked up in the other actor.
    Ref<stringCVK> _aiMoveTargetTypeCVK;
    Ref<TransformCVK> _moveTransformCVK;
    OrderedSet<std::string> _targetableAIMoveTargetTypes;
    Var<Ref<Actor>> _hitActor, _closestTargetActor;
    Var<Ref<Transform>> _moveTargetTransform, _distanceCheckTransform;
    /// In the order of detection.
    OrderedMap<Ref<IActor>, ActorData> _detectedActorDataDict;
    /// The recorded actors that were passed over for want of a place, said once each entry.
    OrderedSet<Ref<IActor>> _passedOver;
};

}  // namespace QZ::Game
