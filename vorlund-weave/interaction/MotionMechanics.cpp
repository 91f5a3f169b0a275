/*
 * Moves and scales a projectile after its launch. The two body movements share a rigidbody and a
 * modifier from the launcher's blackboard: one makes a single force of it, the other a velocity
 * that it writes again at each physics step. Scaling leaves the body alone and follows a curve
 * over the elapsed time.
 */
#include "vorlund-weave/interaction/MotionMechanics.h"

#include "engine/physics/Rigidbody.h"

namespace QZ::Vorlund::Weave {

void ProjectileBodyMechanic::Describe(TypeBuilder<ProjectileBodyMechanic> type) {
    type.Base<ProjectileMechanic>()
        .Field("_rigidbody", &ProjectileBodyMechanic::_rigidbody)
        .Field("_launcherSpeedModifier", &ProjectileBodyMechanic::_launcherSpeedModifier);
}

float ProjectileBodyMechanic::Modifier() const {
    // Both movements read this once, at launch, so a later change of the variable counts from the
    // next launch on.
    return _launcherSpeedModifier->Get(_projectile->LauncherBlackboard())->Value();
}

void ProjectileInitialForceMovement::Describe(TypeBuilder<ProjectileInitialForceMovement> type) {
    type.Base<ProjectileBodyMechanic>()
        .Field("_baseForce", &ProjectileInitialForceMovement::_baseForce)
        .Field("_direction", &ProjectileInitialForceMovement::_direction);
}

void ProjectileInitialForceMovement::OnLaunchProjectile() {
    // A reused body may still carry motion from its last flight, which would add to the new push.
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
    _rigidbody->AddForce(GetTransform()->Forward() * Modifier() * _baseForce);
}

void ProjectileSimpleForwardMovement::Describe(TypeBuilder<ProjectileSimpleForwardMovement> type) {
    type.Base<ProjectileBodyMechanic>().Field("_baseSpeed",
                                              &ProjectileSimpleForwardMovement::_baseSpeed);
}

void ProjectileSimpleForwardMovement::OnFinalizeProjectile() {
    _rigidbody->SetVelocity({});
}

void ProjectileSimpleForwardMovement::EachPhysicsStep() {
    // The direction is read at each step, so turning the body turns its flight, and velocity
    // gained in between is overwritten.
    _rigidbody->SetVelocity(_rigidbody->GetTransform()->Forward() * _speed);
}

void ProjectileScaleOvertime::Describe(TypeBuilder<ProjectileScaleOvertime> type) {
    type.Base<ProjectileMechanic>()
        .Field("_minScale", &ProjectileScaleOvertime::_minScale)
        .Field("_maxScale", &ProjectileScaleOvertime::_maxScale)
        .Field("_scaleCurve", &ProjectileScaleOvertime::_scaleCurve)
        .Field("_duration", &ProjectileScaleOvertime::_duration);
}

void ProjectileScaleOvertime::EachFrame() {
    // The cap holds the scale at the curve's end. With a duration of 2, scales from 1 to 3 and a
    // linear curve, one second gives progress 0.5 and scale 2.
    _elapsed = std::min(_duration, _elapsed + Time::DeltaTime());
    // One might expect the share of the duration that has passed, but without a duration there
    // is none to share: the scale is at its end at once, not a number that is none.
    const float progress = _duration > 0 ? _elapsed / _duration : 1;
    GetTransform()->SetLocalScale(
        Vector3(Lerp(_minScale, _maxScale, _scaleCurve.Evaluate(progress))));
}

}  // namespace QZ::Vorlund::Weave
