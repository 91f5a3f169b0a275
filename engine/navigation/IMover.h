#pragma once

#include "engine/navigation/Path.h"

namespace QZ::Vorlund::Engine {

/// Something that follows paths to a destination.
class IMover {
public:
    virtual ~IMover() = default;

    virtual float Radius() const = 0;
    virtual void SetRadius(float radius) = 0;
    virtual float Height() const = 0;
    virtual void SetHeight(float height) = 0;
    virtual Vector3 Position() const = 0;
    virtual Quaternion Rotation() const = 0;
    virtual float MaxSpeed() const = 0;
    virtual void SetMaxSpeed(float speed) = 0;
    virtual Vector3 Velocity() const = 0;
    virtual Vector3 DesiredVelocity() const = 0;

    /// Infinite without a path.
    virtual float RemainingDistance() const = 0;
    /// The end of the path is reached, and the destination is still there.
    virtual bool ReachedDestination() const = 0;
    virtual bool ReachedEndOfPath() const = 0;
    /// An x of positive infinity means none.
    virtual Vector3 Destination() const = 0;
    virtual void SetDestination(Vector3 destination) = 0;
    virtual bool CanSearch() const = 0;
    virtual void SetCanSearch(bool canSearch) = 0;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool canMove) = 0;
    virtual bool HasPath() const = 0;
    virtual bool PathPending() const = 0;
    virtual bool IsStopped() const = 0;
    virtual void SetIsStopped(bool isStopped) = 0;
    virtual Vector3 SteeringTarget() const = 0;
    /// Called before each search, so that the owner can refresh the destination.
    virtual const Listener<>& OnSearchPath() const = 0;
    virtual void SetOnSearchPath(const Listener<>& callback) = 0;

    /// `stale` is set when there is no path, and the buffer holds only the position.
    virtual void GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const = 0;
    virtual void SearchPath() = 0;
    /// Takes a path that is finished or not yet started; null clears the path.
    virtual void SetPath(const Shared<Path>& path) = 0;
    virtual void Teleport(Vector3 newPosition, bool clearPath = true) = 0;
    virtual void Move(Vector3 deltaPosition) = 0;
    virtual void MovementUpdate(float deltaTime, Vector3& nextPosition,
                                Quaternion& nextRotation) = 0;
    virtual void FinalizeMovement(Vector3 nextPosition, Quaternion nextRotation) = 0;
};

}  // namespace QZ::Vorlund::Engine
