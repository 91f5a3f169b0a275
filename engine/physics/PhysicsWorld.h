#pragma once

#include "engine/physics/Contacts.h"

namespace QZ::Vorlund::Engine {

/// The service that holds the colliders and bodies that are switched on, and steps them. Only
/// what has changed costs anything. Gameplay code uses `Physics` instead.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    /// The collider's trigger contacts end in silence; its solid ones are told to have ended.
    void Remove(Collider& collider);
    /// Ends all the collider's contacts, telling their listeners, so that they begin anew.
    void Renew(Collider& collider);
    void MarkStale(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    Vector3 Gravity() const { return _gravity; }
    Contacts& GetContacts() { return _contacts; }
    /// Everything that a ball meets on its way, nearest first. Lasts until the next cast.
    std::span<const RaycastHit> Cast(Ray ray, float radius, float maxDistance, LayerMask layers);
    /// The solid colliders without a body that may reach into the bounds, in a stable order.
    std::vector<Shape> SceneryWithin(const Bounds& bounds, LayerMask layers);
    /// Catches up with the colliders that have changed.
    void Refresh();

    /// Scenery has come or gone there. A listener only takes note.
    Event<const Bounds&> onSceneryChanged;

private:
    void Refresh(Collider& collider);
    void PlaceScenery(Collider& collider);
    void RemoveScenery(Collider& collider);
    static void Attach(Collider& collider, Rigidbody* body);
    Rigidbody* BodyAbove(const Collider& collider) const;
    void Step();
    void Interpolate();

    Vector3 _gravity;
    std::array<LayerMask, 32> _layerMatrix;
    Simulation _simulation;
    ColliderTree _tree;
    Contacts _contacts;
    OrderedMap<const Transform*, Rigidbody*> _bodies;
    std::uint64_t _lastSerial = 0;
    bool _renewing = false;
    std::vector<Ref<Collider>> _stale;
    std::vector<Ref<Collider>> _moved;
    std::vector<RaycastHit> _hits;
};

}  // namespace QZ::Vorlund::Engine
