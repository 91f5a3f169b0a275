/*
 * Picks the starting point and direction of a new particle. Without a renderer, a ray is first
 * chosen in the emitter's own space, according to its kind, and then carried into world space by
 * the transform. A renderer takes precedence over kind and measurements alike.
 */
#include "engine/particles/EmitterShape.h"

namespace QZ::Vorlund::Engine {

namespace {

Ray PickLocally(const EmitterShape& shape, Random& random) {
    if (shape.kind == EmitterKind::Box) {
        const Vector3 share{random.Value(), random.Value(), random.Value()};
        // With shares from 0 to 1, taking off a half centres the box: a share of 0.75 on a side of
        // 4 gives 1.
        return {(share - 0.5f) * shape.size, Axis::Forward};
    }
    if (shape.kind == EmitterKind::Cone) {
        const Vector2 spread = random.InsideUnitCircle();
        // The lean grows with the distance from the axis: at an angle of 25, a point halfway out
        // sets off at 12.5 degrees.
        const float angle = Length(spread) * shape.angle * Deg2Rad;
        return {{spread * shape.radius, 0},
                {Normalized(spread) * std::sin(angle), std::cos(angle)}};
    }
    if (shape.kind == EmitterKind::Ring) {
        const Vector3 outwards = AngleAxis(random.Range(0.0f, 360.0f), Axis::Up) * Axis::Forward;
        return {outwards * shape.radius, outwards};
    }
    const Vector3 point = random.InsideUnitSphere();
    return {point * shape.radius, Normalized(point)};
}

}  // namespace

void EmitterShape::Describe(TypeBuilder<EmitterShape> type) {
    type.Shorthand("kind")
        .Field("kind", &EmitterShape::kind)
        .Field("radius", &EmitterShape::radius)
        .Field("angle", &EmitterShape::angle)
        .Field("size", &EmitterShape::size)
        .Field("renderer", &EmitterShape::renderer);
}

Ray EmitterShape::Pick(const Transform& transform, Random& random) const {
    if (renderer) return renderer->RandomSurfacePoint(random);
    const Ray local = PickLocally(*this, random);
    return {transform.TransformPoint(local.origin), transform.TransformDirection(local.direction)};
}

}  // namespace QZ::Vorlund::Engine
