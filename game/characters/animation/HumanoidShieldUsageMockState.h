#pragma once

#include "game/characters/animation/IKVariables.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// While the character is being hit, pulls its right hand between the hit and where that comes
/// from. The hand's target must be a child of the actor's movement transform.
class HumanoidShieldUsageMockState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<HumanoidShieldUsageMockState> type);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void Block();

    Ref<IKCVK> _rightHandAimIKCVK;
    Ref<TransformCVK> _rightHandIKTargetCVK;
    Ref<GameObjectCVK> _rightHandObjectCVK;
    Ref<Vector2CVK> _verticalLimitCVK;
    Ref<floatCVK> _handRadiusCVK;
    Ref<Vector3CVK> _worldHitPointCVK;
    Ref<Vector3CVK> _hitSourceCVK;
    Ref<boolCVK> _isBeingHitCVK;

    Ref<IK> _rightHandAimIK;
    Var<Ref<Transform>> _rightHandIKTarget;
    Var<Ref<GameObject>> _rightHandObject;
    Var<Vector2> _verticalLimit;
    Var<float> _handRadius;
    Var<Vector3> _worldHitPoint;
    Var<Vector3> _hitSource;
    Var<bool> _isBeingHit;
};

}  // namespace QZ::Game
