/*
 * Handles both ends of a knockback. On a collision the car writes a power, a direction and a
 * disabled flag into the blackboard of the actor it hit. The ragdoll state reads power and
 * direction from its own blackboard on entry, turns them into one impulse and plays a loop that
 * follows the ground contact until it exits.
 */
#include "game/combat/knockback/Knockback.h"

#include "engine/animation/InverseKinematics.h"
#include "engine/animation/KinemixComponent.h"
#include "engine/physics/Rigidbody.h"
#include "vorlund-core/foundation/math/KVectorCalculationExtensions.h"

namespace QZ::Game {

void CarCollisionKnockbackApplierMockState::Describe(
    TypeBuilder<CarCollisionKnockbackApplierMockState> type) {
    using Self = CarCollisionKnockbackApplierMockState;
    type.Base<CollidedActorState>()
        .Field("_knockbackDirectionCVK", &Self::_knockbackDirectionCVK)
        .Field("_knockbackPowerInitialCVK", &Self::_knockbackPowerInitialCVK)
        .Field("_isDisabledCVK", &Self::_isDisabledCVK)
        .Field("_knockbackPowerInitial", &Self::_knockbackPowerInitial);
}

void CarCollisionKnockbackApplierMockState::OnActorHit(IActor& hit) {
    const Ref<IVariableBlackboard> blackboard = hit.GetVariableBlackboard();
    const Vector3 away = DirectionTo(GetActor()->MovementTransform(), hit.MovementTransform());
    const Var<float> power = _knockbackPowerInitialCVK->Get(blackboard);
    const Var<Vector3> direction = _knockbackDirectionCVK->Get(blackboard);
    const Var<bool> isDisabled = _isDisabledCVK->Get(blackboard);
    power->SetValue(_knockbackPowerInitial);
    // The height of the direction is replaced by 0.5, so the push lifts the actor even when both
    // stand level. An `away` of (0.6, 0, 0.8) with a power of 10 becomes an impulse of (6, 5, 8).
    direction->SetValue({away.x, 0.5f, away.z});
    // The flag comes last, so that whatever reacts to it finds the power and the direction already
    // written.
    isDisabled->SetValue(true);
}

void RagdollKnockbackMockState::Describe(TypeBuilder<RagdollKnockbackMockState> type) {
    using Self = RagdollKnockbackMockState;
    type.Base<MonoStateComponent>()
        .Field("_knockbackPowerInitialCVK", &Self::_knockbackPowerInitialCVK)
        .Field("_knockbackPowerContinuousOptCVK", &Self::_knockbackPowerContinuousOptCVK)
        .Field("_mainRigidbodyCVK", &Self::_mainRigidbodyCVK)
        .Field("_knockbackDirectionCVK", &Self::_knockbackDirectionCVK)
        .Field("_rightHandAimIKCVK", &Self::_rightHandAimIKCVK)
        .Field("_kinemixCVK", &Self::_kinemixCVK)
        .Field("_groundedKnockbackLoopCVK", &Self::_groundedKnockbackLoopCVK)
        .Field("_airborneKnockbackLoopCVK", &Self::_airborneKnockbackLoopCVK)
        .Field("_isGroundedCVK", &Self::_isGroundedCVK);
}

void RagdollKnockbackMockState::OnEnter() {
    _kinemix = Bind(_kinemixCVK);
    const Var<float> power = Bind(_knockbackPowerInitialCVK);
    const Var<Ref<Rigidbody>> body = Bind(_mainRigidbodyCVK);
    const Var<Vector3> direction = Bind(_knockbackDirectionCVK);
    const auto rightHandAimIK = Bind(_rightHandAimIKCVK);
    const Var<bool> isGrounded = Bind(_isGroundedCVK);
    _groundedKnockbackLoop = Bind(_groundedKnockbackLoopCVK);
    _airborneKnockbackLoop = Bind(_airborneKnockbackLoopCVK);
    // The component itself is kept, not its variable, so that the exit enables the same one that
    // was disabled here.
    _rightHandAimIK = rightHandAimIK->Value();
    // Starts the loop for the present ground contact; the subscription below takes care of later
    // changes. The animation component and both loops must be bound by now, because the handler
    // reads them.
    OnIsGroundedChanged(isGrounded->Value());
    OnChange(isGrounded, &RagdollKnockbackMockState::OnIsGroundedChanged);
    _rightHandAimIK->SetEnabled(false);
    body->Value()->AddForce(power->Value() * direction->Value(), ForceMode::Impulse);
}

void RagdollKnockbackMockState::OnExit() {
    StopListening();
    _rightHandAimIK->SetEnabled(true);
}

void RagdollKnockbackMockState::OnIsGroundedChanged(bool isGrounded) {
    _kinemix->Value()->Play(
        (isGrounded ? _groundedKnockbackLoop : _airborneKnockbackLoop)->Value());
}

}  // namespace QZ::Game
