#pragma once

#include "engine/navigation/IMover.h"
#include "engine/navigation/LocalAvoidance.h"
#include "engine/navigation/PathInterpolator.h"
#include "engine/navigation/PathRequester.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Gizmos.h"
#include "vorlund-core/foundation/time/Timer.h"

namespace QZ::Vorlund::Core {

/// Turns a destination into a velocity along a path, and moves nothing itself. Each frame its owner
/// calls `UpdatePathSearch` and `CalculateMovement`, and then reads `Velocity2D`.
class PathfindingCalculator : public Component, public IMover, public IDrawsGizmos {
public:
    static void Describe(TypeBuilder<PathfindingCalculator> type);

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    /// Searches anew whenever the path timer runs out.
    void UpdatePathSearch();
    /// Advances by one physics step, however often it is called.
    void CalculateMovement();

    Vector3 RigidbodyVelocity() const { return _rigidbody->Velocity(); }
    Vector2 Velocity2D() const { return _velocity2D; }
    /// The displacement for one step, after avoidance. It never passes the end of the path.
    Vector2 FinalVelocity2D() const { return _finalVelocity2D; }

    float Radius() const override { return _radius; }
    void SetRadius(float radius) override { _radius = radius; }
    float Height() const override { return _height; }
    void SetHeight(float height) override { _height = height; }
    Vector3 Position() const override { return _moveTransform->Position(); }
    Quaternion Rotation() const override { return _moveTransform->Rotation(); }
    float MaxSpeed() const override { return _maxSpeed; }
    void SetMaxSpeed(float speed) override { _maxSpeed = speed; }
    Vector3 Velocity() const override { return RigidbodyVelocity(); }
    Vector3 DesiredVelocity() const override { return movementPlane.ToWorld(_velocity2D, 0); }
    float RemainingDistance() const override;
    bool ReachedDestination() const override;
    bool ReachedEndOfPath() const override { return _reachedEndOfPath; }
    Vector3 Destination() const override { return _destination; }
    void SetDestination(Vector3 destination) override { _destination = destination; }
    /// These three flags are only kept for the owner: whether a path is followed is
    /// `GetRemainingPath`'s to tell.
    bool CanSearch() const override { return _canSearch; }
    void SetCanSearch(bool canSearch) override { _canSearch = canSearch; }
    bool CanMove() const override { return _canMove; }
    void SetCanMove(bool canMove) override { _canMove = canMove; }
    bool HasPath() const override { return _hasPath; }
    bool PathPending() const override { return _pathPending; }
    bool IsStopped() const override { return _isStopped; }
    void SetIsStopped(bool isStopped) override { _isStopped = isStopped; }
    Vector3 SteeringTarget() const override;
    const Listener<>& OnSearchPath() const override { return _onSearchPath; }
    void SetOnSearchPath(const Listener<>& callback) override { _onSearchPath = callback; }

    void GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const override;
    void SearchPath() override;
    void SetPath(const Shared<Path>& path) override;
    /// Keeps the path either way.
    void Teleport(Vector3 newPosition, bool) override { _rigidbody->MovePosition(newPosition); }
    void Move(Vector3) override {}
    /// The two outputs are always zero and no rotation.
    void MovementUpdate(float deltaTime, Vector3& nextPosition, Quaternion& nextRotation) override;
    void FinalizeMovement(Vector3, Quaternion) override {}

    Event<> onTargetReached;
    Event<> onPathComplete;

    Ref<LocalAvoidance> rvoController;
    float SpeedFactor = 1;

protected:
    void SetReachedEndOfPath(bool reached) { _reachedEndOfPath = reached; }
    void CancelCurrentPathRequest();
    Vector2 CalculateDeltaToMoveThisFrame(Vector2 position, float distanceToEndOfPath,
                                          float deltaTime);
    virtual void CalculateNextRotation(float slowdown, Quaternion& nextRotation);
    Quaternion SimulateRotationTowards(Vector2 direction, float maxDegrees) const;

    PathInterpolator interpolator;
    MovementPlane movementPlane;
    float lastDeltaTime = 0;
    Vector2 lastDeltaPosition;

private:
    void WhenStarted() override;
    void DrawGizmos(Gizmos& gizmos) override;
    void Request(const Shared<Path>& path);
    void OnPathComplete(const Shared<Path>& path);
    void ClearPath();
    void Steer(Vector2 offset, float distanceToEnd, float deltaTime);
    bool IsFollowingPath() const { return interpolator.IsValid(); }
    bool IsAvoiding() const { return rvoController && rvoController->Enabled(); }

    bool _startSelf = false;
    bool _updateSelf = false;
    Ref<PathRequester> _seeker;
    float _radius = 0;
    float _height = 0;
    Ref<Transform> _moveTransform;
    float _rotationSpeed = 0;
    float _maxSpeed = 0;
    Ref<Rigidbody> _rigidbody;
    float _endReachedDistance = 0.05f;
    float _pickNextWaypointDist = 2;
    /// A negative value means that many times the top speed, each second.
    float _maxAcceleration = -2.5f;
    float _slowdownDistance = 0.1f;
    Timer _pathTimer{0.4f, false};

    Vector3 _destination;
    Vector2 _velocity2D;
    Vector2 _finalVelocity2D;
    Listener<> _onSearchPath;
    bool _reachedEndOfPath = false;
    bool _canSearch = false;
    bool _canMove = false;
    bool _hasPath = false;
    bool _pathPending = false;
    bool _isStopped = false;
    bool _isInitialized = false;
};

}  // namespace QZ::Vorlund::Core
