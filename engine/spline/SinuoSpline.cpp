/*
 * Turns a list of points into a table of positions, tangents and running distances, and answers
 * every query from that table. WhenLoaded builds it; later lookups search it by distance, so equal
 * steps of the parameter cover equal lengths of track. The table holds at least one sample at all
 * times, which Length relies on. The controller clamps its place, stores it and moves its own
 * object through the world-space queries.
 */
#include "engine/spline/SinuoSpline.h"

#include <limits>

namespace QZ::Vorlund::Engine {

namespace {

constexpr int SamplesPerSpan = 24;

}  // namespace

void SinuoSpline::Describe(TypeBuilder<SinuoSpline> type) {
    type.Base<Component>()
        .Field("points", &SinuoSpline::_points)
        .Field("closed", &SinuoSpline::_closed);
}

// With four points, index -1 is point 3 and index 4 is point 0 on a closed track; an open one
// gives points 0 and 3. An open end thus meets itself, and its heading comes from its single
// neighbour.
Vector3 SinuoSpline::Point(int index) const {
    const int count = static_cast<int>(_points.size());
    return _points[_closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

void SinuoSpline::WhenLoaded() {
    if (_points.empty()) return;
    const auto heading = [&](int i) {
        return Normalized(Normalized(Point(i) - Point(i - 1)) +
                          Normalized(Point(i + 1) - Point(i)));
    };
    // Replaces the old table, so loading again does not append to it.
    _samples = {{_points.front(), heading(0)}};
    // Four points make three spans when open and four when closed, the last leading back to point
    // 0.
    for (int span = 0; span < std::ssize(_points) - !_closed; ++span) {
        // A cubic whose handles follow the span's own length, so uneven points make no loops.
        const Vector3 chord = Point(span + 1) - Point(span);
        // Length here would be the member function, hence the qualified name for the vector one.
        const Vector3 out = heading(span) * Engine::Length(chord) - chord;
        const Vector3 in = heading(span + 1) * Engine::Length(chord) - chord;
        for (int step = 1; step <= SamplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / SamplesPerSpan, u = 1 - t;
            const Vector3 position = Point(span) + chord * t + (out * u - in * t) * (t * u);
            // The derivative of the position above. At t = 0 it is chord + out, which is the
            // heading times the chord's length, so neighbouring spans meet in the same direction.
            const Vector3 tangent = chord + out * (u * (1 - 3 * t)) + in * (t * (3 * t - 2));
            const float distance = Length() + Distance(_samples.back().position, position);
            // Distances rise strictly: coinciding points add no sample, and the divisions in At
            // and NearestParameter never meet a repeated one.
            if (distance > Length()) _samples.push_back({position, Normalized(tangent), distance});
        }
    }
}

SinuoSpline::Sample SinuoSpline::At(float parameter) const {
    const float distance = Clamp01(parameter) * Length();
    const auto to = std::ranges::lower_bound(_samples, distance, {}, &Sample::distance);
    // Only distance 0 lands on the first sample, which has no predecessor to blend from.
    if (to == _samples.begin()) return *to;
    const Sample& from = *std::prev(to);
    const float t = InverseLerp(from.distance, to->distance, distance);
    return {Lerp(from.position, to->position, t), Lerp(from.tangent, to->tangent, t), distance};
}

float SinuoSpline::NearestParameter(Vector3 localPosition) const {
    float least = std::numeric_limits<float>::max();
    float distance = 0;
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        const Sample &from = _samples[i - 1], &to = _samples[i];
        const Vector3 step = to.position - from.position, offset = localPosition - from.position;
        // For a step of (4, 0, 0) and an offset of (1, 2, 0), t is 4 / 16 = 0.25 and the squared
        // gap is 4.
        const float t = Clamp01(Dot(offset, step) / SqrLength(step));
        // On a tie the earlier piece wins, so the seam of a closed track gives 0 and not 1.
        if (const float gap = SqrLength(offset - step * t); gap < least) {
            least = gap;
            distance = Lerp(from.distance, to.distance, t);
        }
    }
    return ParameterAtDistance(distance);
}

Vector3 SinuoSpline::WorldPosition(float parameter) const {
    return GetTransform()->TransformPoint(LocalPosition(parameter));
}

Vector3 SinuoSpline::WorldTangent(float parameter) const {
    return GetTransform()->TransformDirection(LocalTangent(parameter));
}

void SinuoSpline::DrawGizmos(Gizmos& gizmos) {
    const Transform& space = *GetTransform();
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        gizmos.Line(space.TransformPoint(_samples[i - 1].position),
                    space.TransformPoint(_samples[i].position), Colors::Yellow);
    }
}

void SplineController::Describe(TypeBuilder<SplineController> type) {
    type.Base<Component>()
        .Field("spline", &SplineController::_spline)
        .Field("relativePosition", &SplineController::_relativePosition)
        .Field("faceAlong", &SplineController::_faceAlong)
        .Method("SetRelativePosition", &SplineController::SetRelativePosition);
}

void SplineController::SetRelativePosition(float position) {
    // The place is kept even without a spline.
    _relativePosition = std::isnan(position) ? 0 : Clamp01(position);
    if (!_spline) return;
    GetTransform()->SetPosition(_spline->WorldPosition(_relativePosition));
    if (_faceAlong) GetTransform()->SetForward(_spline->WorldTangent(_relativePosition));
}

}  // namespace QZ::Vorlund::Engine
