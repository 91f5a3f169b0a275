#pragma once

#include "engine/Prelude.h"
#include "engine/physics/bullet/Simulation.h"

namespace QZ::Vorlund::Engine {

class Collider;

/// The first and the last act over the next step; the other two act at once.
/// `Acceleration` and `VelocityChange` take no account of mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Flags, about the world's axes.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
};

/// Moves its object by forces and collisions or, when kinematic, only as it is told to. Between
/// steps the transform trails the body by up to one step, so that it moves evenly at any frame
/// rate. Moving the transform teleports the body.
class Rigidbody final : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody> type);

    float Mass() const { return _mass; }
    /// Throws `std::invalid_argument` unless it is positive.
    void SetMass(float mass);
    void SetDrag(float drag) { _drag = drag; }
    void SetAngularDrag(float drag) { _angularDrag = drag; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// These two teleport.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// These two are seen as the movement of the next step, and push aside what is in the way.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// A kinematic body has that of its last move, and ignores new velocities and forces.
    /// Values that are not finite throw `std::invalid_argument`, here and above.
    Vector3 Velocity() const { return _motion.velocity; }
    void SetVelocity(Vector3 velocity);
    /// In radians a second.
    Vector3 AngularVelocity() const { return _motion.angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;

    struct Pose {
        bool operator==(const Pose&) const = default;

        Vector3 position;
        Quaternion rotation;
    };

    void CheckContent(ValueReader& reader) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Takes over what others have done to the transform.
    void FollowTransform();
    void Show(const Pose& pose);
    Inertia Weigh() const;
    void Reshape(Simulation& simulation);
    void Accelerate(float seconds, Vector3 gravity);
    void BeginStep(Simulation& simulation, float seconds, Vector3 gravity);
    void EndStep(float seconds);
    void Interpolate(float fraction);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezeRotation = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;

    Motion _motion;
    Vector3 _acceleration;
    Vector3 _angularAcceleration;
    /// The poses after the last two steps, and the one that the transform was left in.
    Pose _earlier, _latest, _shown;
    /// The transform is at `_latest`.
    bool _caughtUp = true;

    std::vector<Collider*> _colliders;
    std::vector<Solid> _solids;
    Inertia _inertia;
    /// Only a body with solid colliders is simulated: the others just fly.
    std::unique_ptr<Simulation::Body> _simulated;
};

}  // namespace QZ::Vorlund::Engine
