/*
 * Measures one kind of shape: a box core with a rounded skin of `radius` around it. A core without
 * extents makes a sphere and one with a single extent a capsule, so the same sums serve them all.
 * `Cast` moves a ball up to the shape in safe advances, while `Touch` finds the gap between two
 * cores and takes off both skins, turning to Bullet only when its quick estimate does not settle
 * the matter.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet/Convert.h"

namespace QZ::Vorlund::Engine {

namespace {

constexpr float CastTolerance = 0.0001f;
// A cast that has not arrived after this many advances counts as a miss.
constexpr int MostCastAdvances = 32;

/// Moves the two points to where the cores are nearest; onto each other when the cores overlap.
void FindNearestPoints(const Shape& a, const Shape& b, Vector3& onA, Vector3& onB) {
    btBoxShape coreA(ToBullet(a.extents)), coreB(ToBullet(b.extents));
    // Bullet must see the bare cores, as `Touch` subtracts the skins itself.
    coreA.setMargin(0);
    coreB.setMargin(0);
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&coreA, ToBullet(a.center, a.rotation), &coreB,
                                  ToBullet(b.center, b.rotation), ToBullet(onA - onB), result)) {
        onA = FromBullet(result.witnesses[0]);
        onB = FromBullet(result.witnesses[1]);
    } else if (result.status == btGjkEpaSolver2::sResults::Penetrating) {
        // The distance becomes zero, so the gap is then minus both skins. Any other failure leaves
        // the caller's estimate as it was.
        onA = onB;
    }
}

}  // namespace

Bounds Shape::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vector3 reach(radius);
    // Adds up how far each turned axis reaches: a cube of extents 1 turned 45 degrees about y
    // reaches about 1.41 in x and z. The skin reaches equally far whichever way it is turned.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * extents[axis];
    return {center, reach};
}

Shape Shape::RelativeTo(Vector3 position, Quaternion orientation) const {
    // The conjugate undoes a rotation only if the quaternion has unit length.
    const Quaternion back = glm::conjugate(orientation);
    return {back * (center - position), back * rotation, extents, radius};
}

bool Shape::Resembles(const Shape& other) const {
    const float difference = Distance(center, other.center) + Distance(extents, other.extents) +
                             std::abs(radius - other.radius);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return difference < 0.002f && std::abs(glm::dot(rotation, other.rotation)) > 0.99999f;
}

Vector3 Shape::NearestCorePoint(Vector3 point) const {
    const Vector3 local = glm::conjugate(rotation) * (point - center);
    // A point inside the core comes back unchanged; a sphere's core answers with its centre.
    return center + rotation * glm::clamp(local, -extents, extents);
}

std::optional<Shape::Impact> Shape::Cast(const Ray& ray, float ballRadius,
                                         float maxDistance) const {
    // In the shape's own frame, a clamp finds the nearest core point. The direction must have unit
    // length for the distances to be true.
    const Vector3 origin = glm::conjugate(rotation) * (ray.origin - center);
    const Vector3 direction = glm::conjugate(rotation) * ray.direction;
    // The shape lies wholly behind the tangent plane at its nearest point, so the ball can always
    // advance to that plane. On a flat face that is the answer.
    Impact impact{0, {}};
    for (int advances = 0; advances < MostCastAdvances; ++advances) {
        const Vector3 point = origin + direction * impact.distance;
        const Vector3 offset = point - glm::clamp(point, -extents, extents);
        const float length = Length(offset);
        const float gap = length - radius - ballRadius;
        // A ball that touches the shape at the start does not hit it.
        if (advances == 0 && gap <= 0) return {};
        if (advances > 0 && gap <= CastTolerance) {
            // With hardly any radius, the offset at arrival is too short to give a direction, so
            // the normal of the last advance stands.
            if (length > 2 * CastTolerance) impact.normal = offset / length;
            return Impact{impact.distance, rotation * impact.normal};
        }
        impact.normal = offset / length;
        const float approach = -Dot(impact.normal, direction);
        // The ball moves along the plane or away from it, and the shape lies behind it, so they
        // cannot meet.
        if (approach <= 0) return {};
        // A gap of 2 closed at half speed, 60 degrees off the normal, takes an advance of 4.
        impact.distance += gap / approach;
        if (impact.distance > maxDistance) return {};
    }
    return {};
}

std::optional<Shape::Gap> Shape::Touch(const Shape& other, float widest) const {
    const float skins = radius + other.radius;
    // Going to and fro between the cores settles most pairs, and all that involve a sphere.
    Vector3 theirs = other.NearestCorePoint(NearestCorePoint(other.center));
    Vector3 mine = NearestCorePoint(theirs);
    const Vector3 point(0);
    // The estimate is never shorter than the true distance, so a pair already within reach is
    // accepted as it is. Cores that are single points need no search, because their estimate is
    // exact.
    if (Distance(mine, theirs) > skins + widest && extents != point && other.extents != point) {
        FindNearestPoints(*this, other, mine, theirs);
    }
    // Nearest points 1 apart with radii 0.3 and 0.5 leave a gap of 0.2; a negative width means
    // overlap.
    const float width = Distance(mine, theirs) - skins;
    if (!(width <= widest)) return {};
    Vector3 normal = Normalized(mine - theirs);
    // Overlapping cores give no direction between their points, so this falls back on the way from
    // the other core to this centre.
    if (normal == point) normal = Normalized(center - other.NearestCorePoint(center));
    return Gap{width, theirs + normal * other.radius, normal};
}

}  // namespace QZ::Vorlund::Engine
