/*
 * Holds the colliders and bodies, steps them and answers casts. A change to a collider only queues
 * it; `Refresh` later renews its shape, body, tree leaf and scenery, and steps and queries call
 * that first so that they work on current data. A step refreshes once more after the bodies have
 * moved, then hands the moved colliders to the contacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

namespace QZ::Vorlund::Engine {

PhysicsWorld::PhysicsWorld() {
    const Ref<PhysicsSettings> settings = PhysicsSettings::Load();
    _gravity = settings->Gravity();
    _layerMatrix = settings->LayerMatrix();
    World::Current().On(FramePhase::Physics, {this, &PhysicsWorld::Step});
    World::Current().On(FramePhase::Interpolation, {this, &PhysicsWorld::Interpolate});
}

void PhysicsWorld::Add(Collider& collider) {
    // Serials only grow, so they give colliders an order that does not hang on addresses or on the
    // tree. A renewed collider gets a new one.
    collider._presence.serial = ++_lastSerial;
    MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Collider::Presence& presence = collider._presence;
    // Kept aside because the record is cleared before the contacts are ended by serial. By then
    // the collider has left the tree, its body and the scenery.
    const std::uint64_t serial = presence.serial;
    if (presence.moved) std::erase(_moved, &collider);
    Attach(collider, nullptr);
    RemoveScenery(collider);
    _tree.Remove(presence.leaf);
    presence = {};
    _contacts.EndAllOf(serial, _renewing);
}

void PhysicsWorld::Renew(Collider& collider) {
    {
        // The flag covers the removal alone, where it is passed on to the contacts; it must be
        // back before `Add`.
        const ScopedValue renewing(_renewing, true);
        Remove(collider);
    }
    Add(collider);
}

void PhysicsWorld::MarkStale(Collider& collider) {
    collider._presence.stale = true;
    _stale.push_back(&collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (_bodies.Contains(body.GetTransform().Get())) {
        return Log::Error("An object can have only one body", &body);
    }
    _bodies.Add(body.GetTransform().Get(), &body);
    // These colliders may have answered to a body further up, or to none. Each must look for its
    // body again.
    for (const Ref<Collider>& below : body.GetComponentsInChildren<Collider>()) below->NoteChange();
}

void PhysicsWorld::Remove(Rigidbody& body) {
    const Transform* transform = body.GetTransform().Get();
    // A second body on the same object was refused, so its removal must not take out the entry of
    // the first.
    if (const auto* held = _bodies.Find(transform); held && *held == &body) {
        _bodies.Remove(transform);
    }
    // The list is taken out whole, so that nothing called in the loop can change it underway.
    for (Collider* collider : std::exchange(body._colliders, {})) {
        collider->_presence.body = nullptr;
        collider->NoteChange();
    }
}

void PhysicsWorld::Attach(Collider& collider, Rigidbody* body) {
    // A collider's `body` and that body's `_colliders` are two ends of one link and have to change
    // together.
    Rigidbody* before = std::exchange(collider._presence.body, body);
    if (before == body) return;
    if (before) std::erase(before->_colliders, &collider);
    if (body) body->_colliders.push_back(&collider);
}

Rigidbody* PhysicsWorld::BodyAbove(const Collider& collider) const {
    // The search starts at the collider's own object, so a body there wins over one on a parent.
    for (const Transform* at = collider.GetTransform().Get(); at; at = at->Parent().Get()) {
        if (Rigidbody* const* body = _bodies.Find(at)) return *body;
    }
    return nullptr;
}

void PhysicsWorld::Refresh() {
    for (const Ref<Collider>& collider : _stale) {
        // An entry may be null or repeated. The flag lets the first of several do the work and the
        // others pass. Nothing called from here may mark a collider stale, as that would grow the
        // list being walked.
        if (collider && std::exchange(collider->_presence.stale, false)) Refresh(*collider);
    }
    _stale.clear();
}

void PhysicsWorld::Refresh(Collider& collider) {
    Collider::Presence& presence = collider._presence;
    // This must come before the new shape is stored: listeners are told the bounds that the
    // scenery is leaving.
    RemoveScenery(collider);
    presence.shape = collider.GetShape();
    presence.layer = collider._gameObject->Layer();
    presence.meets = _layerMatrix[presence.layer];
    Attach(collider, BodyAbove(collider));
    _tree.Place(presence.leaf, collider, presence.shape.GetBounds());
    // The flag keeps a collider from being listed twice.
    if (!std::exchange(presence.moved, true)) _moved.push_back(&collider);
    if (!presence.body && !collider.IsTrigger()) PlaceScenery(collider);
}

void PhysicsWorld::PlaceScenery(Collider& collider) {
    // The body's frame is the shape's own. With an empty `Inertia` it has no mass, so nothing can
    // push it.
    const Motion still{collider._presence.shape.center, collider._presence.shape.rotation};
    const std::vector solids{collider.AsSolid(still.position, still.rotation)};
    collider._presence.scenery =
        std::make_unique<Simulation::Body>(_simulation, solids, Inertia{}, still);
    onSceneryChanged.Raise(collider._presence.shape.GetBounds());
}

void PhysicsWorld::RemoveScenery(Collider& collider) {
    if (!std::exchange(collider._presence.scenery, nullptr)) return;
    onSceneryChanged.Raise(collider._presence.shape.GetBounds());
}

std::vector<Shape> PhysicsWorld::SceneryWithin(const Bounds& bounds, LayerMask layers) {
    Refresh();
    std::vector<Collider*> found = _tree.Within(bounds);
    // The order in which the tree finds things may vary; that of the serials does not.
    std::ranges::sort(found, {}, [](const Collider* each) { return each->_presence.serial; });
    std::vector<Shape> shapes;
    for (const Collider* collider : found) {
        const Collider::Presence& presence = collider->_presence;
        if (presence.scenery && layers.Contains(presence.layer)) shapes.push_back(presence.shape);
    }
    return shapes;
}

void PhysicsWorld::Step() {
    const float seconds = Time::DeltaTime();
    Refresh();
    // Every body writes its motion before the simulation runs, and none reads its own back until
    // it is done.
    for (const auto& [transform, body] : _bodies) body->BeginStep(_simulation, seconds, _gravity);
    if (!_bodies.empty()) _simulation.Step(seconds);
    for (const auto& [transform, body] : _bodies) body->EndStep(seconds);
    Refresh();
    _contacts.Update(std::exchange(_moved, {}), _tree);
}

void PhysicsWorld::Interpolate() {
    const Clock& clock = World::Current().GetClock();
    if (clock.fixedDeltaTime <= 0) return;
    // With steps of 0.02 s and 0.005 s not yet stepped, the fraction is 0.25.
    const auto fraction = static_cast<float>(clock.unsteppedTime / clock.fixedDeltaTime);
    for (const auto& [transform, body] : _bodies) body->Interpolate(fraction);
}

std::span<const RaycastHit> PhysicsWorld::Cast(Ray ray, float radius, float maxDistance,
                                               LayerMask layers) {
    Refresh();
    _hits.clear();
    // Makes distances come out in world units: along (0, 0, 2), a maximum of 5 still reaches 5
    // units, not 10.
    ray.direction = Normalized(ray.direction);
    for (Collider* collider : _tree.Along(ray, radius, maxDistance)) {
        if (!layers.Contains(collider->_presence.layer)) continue;
        if (const auto impact = collider->_presence.shape.Cast(ray, radius, maxDistance)) {
            // The impact's distance is that of the ball's centre, so the point lies a radius back
            // along the normal. A ball of radius 0.5 stopped with its centre 2.5 above a floor
            // touches it at 2.
            const Vector3 point = ray.GetPoint(impact->distance) - impact->normal * radius;
            _hits.push_back({collider, point, impact->normal, impact->distance});
        }
    }
    // Hits at equal distances are ordered by serial, so the same scene gives the same nearest hit.
    std::ranges::sort(_hits, {}, [](const RaycastHit& hit) {
        return std::pair(hit.distance, hit.collider->_presence.serial);
    });
    return _hits;
}

}  // namespace QZ::Vorlund::Engine
