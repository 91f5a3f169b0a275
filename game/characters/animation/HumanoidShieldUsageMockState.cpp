/*
 * Binds its blackboard variables on entry, enables the aim solver and has Block run on updates;
 * leaving disables the solver again. Block reads the hit, limits and radius afresh each time,
 * while the solver is taken from its variable once per entry.
 */
#include "game/characters/animation/HumanoidShieldUsageMockState.h"

namespace QZ::Game {

namespace {

constexpr float RaiseSharpness = 5;

}  // namespace

void HumanoidShieldUsageMockState::Describe(TypeBuilder<HumanoidShieldUsageMockState> type) {
    using Self = HumanoidShieldUsageMockState;
    type.Base<MonoStateComponent>()
        .Field("_rightHandAimIKCVK", &Self::_rightHandAimIKCVK)
        .Field("_rightHandIKTargetCVK", &Self::_rightHandIKTargetCVK)
        .Field("_rightHandObjectCVK", &Self::_rightHandObjectCVK)
        .Field("_verticalLimitCVK", &Self::_verticalLimitCVK)
        .Field("_handRadiusCVK", &Self::_handRadiusCVK)
        .Field("_worldHitPointCVK", &Self::_worldHitPointCVK)
        .Field("_hitSourceCVK", &Self::_hitSourceCVK)
        .Field("_isBeingHitCVK", &Self::_isBeingHitCVK);
}

void HumanoidShieldUsageMockState::OnEnter() {
    const auto rightHandAimIK = Bind(_rightHandAimIKCVK);
    _handRadius = Bind(_handRadiusCVK);
    _verticalLimit = Bind(_verticalLimitCVK);
    _rightHandObject = Bind(_rightHandObjectCVK);
    _rightHandIKTarget = Bind(_rightHandIKTargetCVK);
    _worldHitPoint = Bind(_worldHitPointCVK);
    _hitSource = Bind(_hitSourceCVK);
    _isBeingHit = Bind(_isBeingHitCVK);
    _rightHandAimIK = rightHandAimIK->Value();
    OnUpdate(&HumanoidShieldUsageMockState::Block);
    _rightHandAimIK->SetEnabled(true);
}

void HumanoidShieldUsageMockState::OnExit() {
    _rightHandAimIK->SetEnabled(false);
}

void HumanoidShieldUsageMockState::Block() {
    // Between hits, the weight and the target stay where the last hit left them.
    if (!_isBeingHit->Value()) return;
    IKSolver& solver = *_rightHandAimIK->Solver();
    // Closes part of the gap to full weight: at 0.02 s a frame the share is 0.1, so 0.5 becomes
    // 0.55.
    solver.SetPositionWeight(Lerp(solver.PositionWeight(), 1, Time::DeltaTime() * RaiseSharpness));

    const Vector3 hit = _worldHitPoint->Value();
    // A hit at (0, 1, 0) from (0, 1, 4) with radius 0.5 gives (0, 1, 0.5) in the world. It is made
    // local because the height limits and the target's position are.
    Vector3 guard = GetActor()->MovementTransform()->InverseTransformPoint(
        hit + Normalized(_hitSource->Value() - hit) * _handRadius->Value());
    guard.y = Clamp(guard.y, _verticalLimit->Value().x, _verticalLimit->Value().y);
    Transform& target = *_rightHandIKTarget->Value();
    target.SetLocalPosition(Lerp(target.LocalPosition(), guard, Time::DeltaTime()));
}

}  // namespace QZ::Game
