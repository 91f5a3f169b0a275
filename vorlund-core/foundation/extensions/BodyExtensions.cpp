/*
 * Steers and corrects physics bodies through their velocities and moves, not by writing to their
 * transforms. The steering functions scale by the frame time and are meant to be called again and
 * again, as one call covers one step of the way.
 */
#include "vorlund-core/foundation/extensions/BodyExtensions.h"

namespace QZ::Vorlund::Core {

void KMechanicalExtension::AimAtTarget(const Ref<Rigidbody2D>& body, Vector2 target,
                                       float aimSpeed) {
    const Vector2 way = target - Vector2(body->GetTransform()->Position());
    if (body->Rotation() >= 90) {
        body->SetRotation(-270);
    } else if (body->Rotation() <= -270) {
        body->SetRotation(90);
    }
    // Corrected only beyond half a turn, so a target right behind is turned to the way that its
    // angle gives.
    float turn = std::atan2(way.y, way.x) * Rad2Deg - body->Rotation();
    // With the rotation between -270 and 90 and atan2 between -180 and 180, the difference lies
    // between -270 and 450, so a single correction is enough. A rotation of -200 and a target at
    // 170 give 370, which becomes 10.
    if (turn > 180) {
        turn -= 360;
    } else if (turn < -180) {
        turn += 360;
    }
    // In proportion to the angle left, so the turn slows as the body lines up: 10 degrees left, a
    // frame of 0.02 s and an aimSpeed of 5 give 100.
    body->SetAngularVelocity(turn * Time::DeltaTime() * aimSpeed * 100);
}

void KMechanicalExtension::HomingMovement(const Ref<Rigidbody>& body, float selfSpeed,
                                          float speedUp, float directingSpeed, float speedFactor,
                                          float& gainedSpeed, const Ref<Transform>& target) {
    if (!target) return;
    const float seconds = Time::DeltaTime();
    const Vector3 wanted = Normalized(target->Position() - body->Position());
    const Vector3 direction =
        Normalized(Lerp(body->GetTransform()->Forward(), wanted, seconds * directingSpeed));
    // The caller keeps this sum between calls, and a new flight starts from whatever value it
    // passes in. It grows before the move, so this frame already uses the higher speed.
    gainedSpeed += seconds * speedUp;
    KPhysicsExtension::MoveByVector(body,
                                    direction * (gainedSpeed + selfSpeed) * seconds * speedFactor);
    body->MoveRotation(LookRotation(direction));
}

void KPhysicsExtension::AddForce(const Ref<Component>& component, Vector3 force,
                                 ForceMode forceMode) {
    if (const auto body = component.As<Rigidbody>()) {
        body->AddForce(force, forceMode);
    } else if (const auto addable = component.As<IForceAddable>()) {
        addable->AddForce(force, forceMode);
    }
}

void KPhysicsExtension::MoveByVector(const Ref<Rigidbody>& body, Vector3 vector) {
    body->MovePosition(body->Position() + vector);
}

void KPhysicsExtension::ClampVelocity2D(const Ref<Rigidbody2D>& body, float maximumSpeed,
                                        float minimumSpeed) {
    Vector2 velocity = body->Velocity();
    if (Length(velocity) < minimumSpeed) velocity = Normalized(velocity) * minimumSpeed;
    // The upper limit comes last and so wins if the two conflict: a minimum of 5 with a maximum of
    // 3 gives a speed of 3.
    body->SetVelocity(ClampMagnitude(velocity, maximumSpeed));
}

void KPhysicsExtension::ChangeDirectionIfWorldAxis(const Ref<Rigidbody2D>& body) {
    Vector3 velocity(body->Velocity(), 0);
    for (const int axis : {0, 1}) {
        // The turn of 10 degrees keeps the speed. The y axis is tested on the vector that the x
        // test may have turned, so a velocity near zero on both can be turned twice.
        if (std::abs(velocity[axis]) < 0.1f) velocity = AngleAxis(10, Axis::Forward) * velocity;
    }
    body->SetVelocity(Vector2(velocity));
}

}  // namespace QZ::Vorlund::Core
