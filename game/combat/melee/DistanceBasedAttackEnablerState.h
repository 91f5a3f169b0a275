#pragma once

#include "game/Namespace.h"
#include "game/combat/DetectorListState.h"

namespace QZ::Game {

/// Each frame, writes whether an actor of a faction to attack is within reach and the cooldown, if
/// there is one, has run out.
class DistanceBasedAttackEnablerState : public DetectorListState {
public:
    static void Describe(TypeBuilder<DistanceBasedAttackEnablerState> type);

    bool EvaluateAttackDistance() const;

private:
    void OnEnter() override;
    void OnExit() override;
    void Evaluate();
    void OnUniqueEnter(const Ref<GameObject>& entered);
    void OnUniqueExit(const Ref<GameObject>& entered);

    Ref<floatCVK> _attackCooldownOptCVK;
    bool _alsoCountdownCooldown = false;
    Ref<TriggerDetectorListCVK> _detectorListCVK;
    Ref<boolCVK> _ableToAttackEnemyCVK;
    Ref<TransformCVK> _distanceCheckTransformCVK;
    // These two are looked up in the other actor's blackboard.
    Ref<stringCVK> _factionCVK;
    Ref<TransformCVK> _moveTransformCVK;
    OrderedSet<std::string> _factionsToAttack;
    float _requiredAttackDistance = 0;
    bool _disableOnExit = true;

    Var<float> _attackCooldownOpt;
    Ref<TriggerDetectorList> _detectorList;
    Var<bool> _ableToAttackEnemy;
    Var<Ref<Transform>> _distanceCheckTransform;
    /// The movement transform of each detected actor that can be attacked, by its object.
    OrderedMap<Ref<GameObject>, Var<Ref<Transform>>> _detectedActors;
};

}  // namespace QZ::Game
