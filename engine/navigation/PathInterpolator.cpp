/*
 * Keeps a point on a line of corners, as the index of a segment and a fraction along it. SetPath
 * puts the point at the start, the two moves slide it, and the other methods read the position and
 * the rest of the way from those two values. A segment runs from its own corner to the next, so
 * the index has to stay below the last corner.
 */
#include "engine/navigation/PathInterpolator.h"

namespace QZ::Vorlund::Engine {

namespace {

/// Where the line comes nearest to the point: 0 at `from` and 1 at `to`, or when they are one.
template <class Vector>
float FractionNearest(Vector from, Vector to, Vector point) {
    const float squared = SqrLength(to - from);
    // The result is not clamped: below 0 or above 1, the nearest point of the line lies outside
    // the segment. Equal ends give 1, which avoids a division by zero.
    return squared > 0 ? Dot(point - from, to - from) / squared : 1;
}

}  // namespace

void PathInterpolator::SetPath(std::vector<Vector3> points) {
    _points = std::move(points);
    _segment = 0;
    _fraction = 0;
}

Vector3 PathInterpolator::Position() const {
    return Lerp(_points.at(_segment), _points.at(_segment + 1), _fraction);
}

float PathInterpolator::RemainingDistance() const {
    // Halfway along a segment of 4 with one of 3 to follow, this gives 2 + 3 = 5.
    float distance = Distance(Position(), _points[_segment + 1]);
    for (std::size_t i = _segment + 2; i < _points.size(); ++i) {
        distance += Distance(_points[i - 1], _points[i]);
    }
    return distance;
}

void PathInterpolator::AppendRemainingPath(std::vector<Vector3>& buffer) const {
    buffer.push_back(Position());
    // The corner at `_segment` is already behind, so the copy starts with the next one.
    buffer.insert(buffer.end(), _points.begin() + _segment + 1, _points.end());
}

float PathInterpolator::DistanceToSegment(std::size_t segment, Vector3 point) const {
    const Vector3 from = _points.at(segment), to = _points.at(segment + 1);
    return Distance(Lerp(from, to, FractionNearest(from, to, point)), point);
}

void PathInterpolator::MoveToLocallyClosestPoint(Vector3 point) {
    const auto distance = [&](std::size_t segment) { return DistanceToSegment(segment, point); };
    while (_segment > 0 && distance(_segment - 1) <= distance(_segment)) --_segment;
    while (!OnLastSegment() && distance(_segment + 1) <= distance(_segment)) ++_segment;
    _fraction = Clamp01(FractionNearest(_points.at(_segment), _points.at(_segment + 1), point));
}

void PathInterpolator::MoveToCircleIntersection(Vector3 center, float radius,
                                                const MovementPlane& plane) {
    if (!IsValid()) return;
    for (;; ++_segment) {
        // Taken relative to the centre, which puts the circle around the origin. Heights drop out.
        const Vector2 from = plane.ToPlane(_points[_segment] - center);
        const Vector2 to = plane.ToPlane(_points[_segment + 1] - center);
        float fraction = FractionNearest(from, to, Vector2(0));
        // The square of half the chord. With radius 5 and a line that passes at 3, it is 25 - 9 =
        // 16, so the circle is left 4 beyond the nearest point. Without a chord the nearest point
        // itself is used.
        const float squaredChord = radius * radius - SqrLength(from + (to - from) * fraction);
        // Corners that differ only in height have no length in the plane, and would divide by
        // zero. Their fraction stays 1, which sends the loop on to the next segment.
        if (squaredChord > 0 && from != to)
            fraction += std::sqrt(squaredChord) / Distance(from, to);
        _fraction = Clamp01(fraction);
        if (fraction < 1 || OnLastSegment()) return;
    }
}

}  // namespace QZ::Vorlund::Engine
