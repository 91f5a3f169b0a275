#pragma once

#include "engine/navigation/Steering.h"

namespace QZ::Vorlund::Engine {

/// A point that slides along a path. All but the first two operations need a valid path.
class PathInterpolator {
public:
    /// Starts at the first point. With fewer than two there is no valid path.
    void SetPath(std::vector<Vector3> points);
    bool IsValid() const { return _points.size() >= 2; }

    Vector3 Position() const;
    Vector3 EndPoint() const { return _points.at(_points.size() - 1); }
    float RemainingDistance() const;
    /// Appends the position, and the corners that are still to come.
    void AppendRemainingPath(std::vector<Vector3>& buffer) const;

    /// Slides forwards or backwards for as long as that brings it nearer to the point.
    void MoveToLocallyClosestPoint(Vector3 point);
    /// Slides on to where the path leaves the circle, or comes nearest to it. It never returns to
    /// an earlier segment.
    void MoveToCircleIntersection(Vector3 center, float radius, const MovementPlane& plane);

private:
    bool OnLastSegment() const { return _segment + 2 >= _points.size(); }
    float DistanceToSegment(std::size_t segment, Vector3 point) const;

    std::vector<Vector3> _points;
    std::size_t _segment = 0;
    float _fraction = 0;
};

}  // namespace QZ::Vorlund::Engine
