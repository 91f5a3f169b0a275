/*
 * Drives a rigidbody by the velocity of an animation while turning it to a fixed direction.
 * OnEnter works out the rotation once, and Follow then applies velocity and rotation on every
 * update.
 */
#include "game/characters/movement/DirectionalAnimationRootMotionHandlingState.h"

#include "engine/physics/Rigidbody.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

using State = DirectionalAnimationRootMotionHandlingState;

void State::Describe(TypeBuilder<State> type) {
    type.Base<MonoStateComponent>()
        .Field("_animatorMotionCVK", &State::_animatorMotionCVK)
        .Field("_rigidbodyCVK", &State::_rigidbodyCVK)
        .Field("_forceDirectionCVK", &State::_forceDirectionCVK)
        .Field("_rootMotionVelocityMultiplier", &State::_rootMotionVelocityMultiplier);
}

void State::OnEnter() {
    _animatorMotion = Bind(_animatorMotionCVK);
    _rigidbody = Bind(_rigidbodyCVK);
    const Var<Vector3> forceDirection = Bind(_forceDirectionCVK);
    // A force direction that changes after the entry is not followed. The body's own up vector is
    // used, so a tilted body turns about its tilt.
    _desiredRotation =
        LookRotation(forceDirection->Value(), _rigidbody->Value()->GetTransform()->Up());
    Listen(StaticUpdater::Instance(), StaticUpdater::onUpdate(), &State::Follow);
}

void State::Follow() {
    const Ref<Rigidbody> body = _rigidbody->Value();
    // This replaces the whole velocity, the vertical part included, so speed gained from other
    // sources does not add up.
    body->SetVelocity(_animatorMotion->Value()->Velocity() * _rootMotionVelocityMultiplier);
    // The turn slows as it nears its goal: an update of 0.025 seconds covers 0.2 of the remaining
    // rotation.
    body->MoveRotation(Lerp(body->Rotation(), _desiredRotation, Time::DeltaTime() * 8));
}

}  // namespace QZ::Game
