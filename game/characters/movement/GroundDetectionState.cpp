/*
 * Checks for ground at entry and on every update, and publishes the result through the blackboard.
 */
#include "game/characters/movement/GroundDetectionState.h"

namespace QZ::Game {

void GroundDetectionState::Describe(TypeBuilder<GroundDetectionState> type) {
    using Self = GroundDetectionState;
    type.Base<MonoStateComponent>()
        .Field("_isOnGroundCVK", &Self::_isOnGroundCVK)
        .Field("_moveTransformCVK", &Self::_moveTransformCVK)
        .Field("_groundNormalCVK", &Self::_groundNormalCVK)
        .Field("_groundMask", &Self::_groundMask);
}

void GroundDetectionState::OnEnter() {
    const auto moveTransform = Bind(_moveTransformCVK);
    _isOnGround = Bind(_isOnGroundCVK);
    _groundNormal = Bind(_groundNormalCVK);
    _groundCheckHandler.Reset();
    // The transform is read once, so a later change of the variable is not followed until the next
    // entry.
    _groundCheckHandler.Initialize(moveTransform->Value());
    // Checking now gives the flag a current value before the first update; the normal is first
    // written by Probe.
    CheckGround();
    OnUpdate(&GroundDetectionState::Probe);
}

void GroundDetectionState::CheckGround() {
    _groundCheckHandler.CheckGround(_groundMask);
    _isOnGround->SetValue(_groundCheckHandler.IsGrounded());
}

void GroundDetectionState::Probe() {
    CheckGround();
    // The normal is written whether or not ground was found, so it should be read together with
    // the flag.
    _groundNormal->SetValue(_groundCheckHandler.GroundHitInfo().normal);
}

}  // namespace QZ::Game
