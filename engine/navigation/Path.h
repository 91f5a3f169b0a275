#pragma once

#include "engine/navigation/Steering.h"

namespace QZ::Vorlund::Engine {

enum class PathState { Created, Queued, Finished };

/// A request for a way, and its answer. Whoever uses a path holds it as a `Shared`.
class Path {
public:
    virtual ~Path() = default;

    PathState State() const { return _state; }
    /// It was cancelled, or no way was found.
    bool HasError() const { return _state == PathState::Finished && points.empty(); }

    std::vector<Vector3> points;
    MovementPlane plane;

private:
    friend class PathRequester;

    virtual std::vector<Vector3> Search() const = 0;

    PathState _state = PathState::Created;
};

/// The way from one point to as near another as one can walk.
class StartToEndPath final : public Path {
public:
    StartToEndPath(Vector3 start, Vector3 end) : requestedStart(start), requestedEnd(end) {}

    const Vector3 requestedStart;
    const Vector3 requestedEnd;

private:
    std::vector<Vector3> Search() const override;
};

}  // namespace QZ::Vorlund::Engine
