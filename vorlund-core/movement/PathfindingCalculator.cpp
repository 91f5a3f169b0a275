// Asking for paths, and taking them on.
#include "vorlund-core/movement/PathfindingCalculator.h"

namespace QZ::Vorlund::Core {

void PathfindingCalculator::Describe(TypeBuilder<PathfindingCalculator> type) {
    using Self = PathfindingCalculator;
    // The field names are strings of their own, so renaming a member does not rename its field.
    // The destination, the velocities and the state flags are not listed.
    type.Base<Component>()
        .Implements<IMover>()
        .Field("_startSelf", &Self::_startSelf)
        .Field("_updateSelf", &Self::_updateSelf)
        .Field("_seeker", &Self::_seeker)
        .Field("rvoController", &Self::rvoController)
        .Field("_radius", &Self::_radius)
        .Field("_height", &Self::_height)
        .Field("_moveTransform", &Self::_moveTransform)
        .Field("_rotationSpeed", &Self::_rotationSpeed)
        .Field("_maxSpeed", &Self::_maxSpeed)
        .Field("SpeedFactor", &Self::SpeedFactor)
        .Field("_rigidbody", &Self::_rigidbody)
        .Field("_endReachedDistance", &Self::_endReachedDistance)
        .Field("_pickNextWaypointDist", &Self::_pickNextWaypointDist)
        .Field("_maxAcceleration", &Self::_maxAcceleration)
        .Field("_slowdownDistance", &Self::_slowdownDistance)
        .Field("_pathTimer", &Self::_pathTimer);
}

void PathfindingCalculator::WhenStarted() {
    // With `_startSelf` off, the owner has to call `Initialize`; until then no finished path
    // reaches `OnPathComplete`.
    if (_startSelf) Initialize();
}

void PathfindingCalculator::Initialize() {
    // A second call must not subscribe to the requester again.
    if (_isInitialized) return;
    _seeker->onPathFinished.Add(this, &PathfindingCalculator::OnPathComplete);
    if (!_updateSelf) SetEnabled(false);
    _isInitialized = true;
}

void PathfindingCalculator::UpdatePathSearch() {
    _pathTimer.Tick();
    if (!_pathTimer.IsFinished()) return;
    // `SearchPath` may return without asking for anything, and then this reset alone starts the
    // next interval.
    _pathTimer.Reset();
    SearchPath();
}

void PathfindingCalculator::SearchPath() {
    // Positive infinity in x alone stands for having no destination; y and z are not looked at.
    if (_destination.x == INFINITY) return;
    // An owner stops calculating on arrival, so the speed of that moment is never braked away.
    if (ReachedDestination()) _velocity2D = Vector2(0);
    // The callback runs before the request is built, so a destination that it sets is the one
    // searched for.
    if (_onSearchPath) _onSearchPath();
    Request(MakeShared<StartToEndPath>(_rigidbody->Position(), _destination));
}

// Null clears the path, an unstarted path is sent to the requester, and a finished one is taken on
// at once. Any other state throws.
void PathfindingCalculator::SetPath(const Shared<Path>& path) {
    if (!path) return ClearPath();
    if (path->State() == PathState::Created) return Request(path);
    if (path->State() != PathState::Finished) {
        throw std::invalid_argument(
            "Only paths that are completely calculated or not yet started are accepted");
    }
    if (path == _seeker->CurrentPath()) {
        throw std::invalid_argument("The requester's own path arrives by itself: do not set it");
    }
    // A request still under way is dropped first, since its result would replace the path given
    // here.
    CancelCurrentPathRequest();
    OnPathComplete(path);
}

void PathfindingCalculator::Request(const Shared<Path>& path) {
    // Restarting the timer here puts the next automatic search a full interval after any request,
    // including one made through `SetPath`.
    _pathTimer.Reset();
    // Set before the requester is called: should it answer at once, `OnPathComplete` clears the
    // flag, and setting it afterwards would leave it stuck.
    _pathPending = true;
    _seeker->StartPath(path);
}

void PathfindingCalculator::CancelCurrentPathRequest() {
    _pathPending = false;
    _seeker->CancelRequest();
}

// The velocity is left alone; `Steer` brakes it over the next steps once no path is followed.
void PathfindingCalculator::ClearPath() {
    CancelCurrentPathRequest();
    interpolator.SetPath({});
    _reachedEndOfPath = false;
}

void PathfindingCalculator::OnPathComplete(const Shared<Path>& path) {
    const Shared<StartToEndPath> way = path.As<StartToEndPath>();
    if (!way) throw std::invalid_argument("Only start-to-end paths are handled");
    _pathPending = false;
    // A failed search leaves the old path and the reached flag as they were, and `onPathComplete`
    // is not raised.
    if (way->HasError()) return;

    std::vector<Vector3> points = way->points;
    // A lone point is doubled, so that the interpolator gets a stretch with two ends, of length
    // zero.
    if (points.size() == 1) points.push_back(points.front());
    interpolator.SetPath(std::move(points));
    // The plane has to be taken over before the circle step and `RemainingDistance` below, which
    // both measure in it.
    movementPlane = way->plane;

    // The body has moved on since it asked. Following it in two steps keeps to the right stretch.
    interpolator.MoveToLocallyClosestPoint((_rigidbody->Position() + way->requestedStart) * 0.5f);
    // If the path was asked for at x = 0 and the body is now at x = 4, the first step aims near x
    // = 2 and this one near x = 4.
    interpolator.MoveToLocallyClosestPoint(_rigidbody->Position());
    interpolator.MoveToCircleIntersection(Position(), _pickNextWaypointDist, movementPlane);
    _reachedEndOfPath = RemainingDistance() <= _endReachedDistance;
    // Raised for each new path whose end is already within reach, not just on a change as in
    // `MovementUpdate`.
    if (_reachedEndOfPath) onTargetReached.Raise();
    onPathComplete.Raise();
}

float PathfindingCalculator::RemainingDistance() const {
    if (!IsFollowingPath()) return INFINITY;
    // The straight gap to the followed point is added to the path beyond it: 3 to the point and 5
    // from there make 8.
    return interpolator.RemainingDistance() +
           Length(movementPlane.ToPlane(interpolator.Position() - Position()));
}

bool PathfindingCalculator::ReachedDestination() const {
    // The reached flag speaks of the path's end, which may lie short of the destination, so the
    // gap between the two is checked as well.
    return _reachedEndOfPath && IsFollowingPath() &&
           Length(movementPlane.ToPlane(_destination - interpolator.EndPoint())) <=
               _endReachedDistance;
}

Vector3 PathfindingCalculator::SteeringTarget() const {
    return IsFollowingPath() ? interpolator.Position() : Position();
}

void PathfindingCalculator::GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const {
    // Old contents are replaced. Without a path the buffer holds just the mover's own position,
    // and `stale` is true.
    buffer = {Position()};
    stale = !IsFollowingPath();
    if (!stale) interpolator.AppendRemainingPath(buffer);
}

}  // namespace QZ::Vorlund::Core
