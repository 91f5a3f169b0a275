#pragma once

// The two sides of a knockback talk only through three variables of the one that is hit.
#include "game/characters/animation/IKVariables.h"
#include "game/characters/values/CollisionStates.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Gives each actor that the car hits a power and a direction, and disables it.
class CarCollisionKnockbackApplierMockState : public CollidedActorState {
public:
    static void Describe(TypeBuilder<CarCollisionKnockbackApplierMockState> type);

private:
    void OnActorHit(IActor& hit) override;

    Ref<Vector3CVK> _knockbackDirectionCVK;
    Ref<floatCVK> _knockbackPowerInitialCVK;
    Ref<boolCVK> _isDisabledCVK;
    float _knockbackPowerInitial = 0;
};

/// The disabled state of a body: one push, and a loop that suits the ground or the air. Something
/// else must clear the disabled flag.
class RagdollKnockbackMockState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<RagdollKnockbackMockState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void OnIsGroundedChanged(bool isGrounded);

    Ref<floatCVK> _knockbackPowerInitialCVK, _knockbackPowerContinuousOptCVK;
    Ref<RigidbodyCVK> _mainRigidbodyCVK;
    Ref<Vector3CVK> _knockbackDirectionCVK;
    Ref<IKCVK> _rightHandAimIKCVK;
    Ref<KinemixComponentCVK> _kinemixCVK;
    Ref<ClipTransitionCVK> _groundedKnockbackLoopCVK, _airborneKnockbackLoopCVK;
    Ref<boolCVK> _isGroundedCVK;
    Ref<Component> _rightHandAimIK;
    Var<KinemixComponentCVK::Held> _kinemix;
    Var<ClipTransitionCVK::Held> _groundedKnockbackLoop, _airborneKnockbackLoop;
};

// clang-format off
class KnockbackActorBlackboard : public RowBlackboard<
    Preset<ClipTransitionCVK, "AirKnockbackLoopCVK">,
    Preset<ClipTransitionCVK, "GroundKnockbackLoopCVK">,
    Preset<floatCVK, "KnockbackPowerInitialCVK">,
    Preset<Vector3CVK, "KnockbackDirectionCVK">,
    Blank<boolCVK, "IsDisabledCVK">> {};
// clang-format on

}  // namespace QZ::Game
