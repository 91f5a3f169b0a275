/*
 * Forwards each query to the `PhysicsWorld` service and copies what it needs out of the answer.
 * The world answers a cast with a view of a buffer that its next cast overwrites, so that view
 * goes no further than these functions.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace QZ::Vorlund::Engine {

Vector3 Physics::Gravity() {
    return Service<PhysicsWorld>().Gravity();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return SphereCast(ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              LayerMask layers) {
    const auto hits = Service<PhysicsWorld>().Cast(ray, radius, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
                        LayerMask layers) {
    const auto all = Service<PhysicsWorld>().Cast(ray, 0, maxDistance, layers);
    // A span with room for 4 given 7 hits gets the nearest 4.
    const int count = static_cast<int>(std::min(all.size(), hits.size()));
    std::copy_n(all.begin(), count, hits.begin());
    return count;
}

}  // namespace QZ::Vorlund::Engine
