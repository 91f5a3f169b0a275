// Telling listeners of contacts.
#include "engine/physics/ContactListeners.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"

namespace QZ::Vorlund::Engine {

namespace {

template <class Interface>
void AddListeners(const Component& neighbour, std::vector<Ref<Component>>& listeners) {
    for (const Ref<Interface>& each : neighbour.GetComponents<Interface>()) {
        listeners.push_back(each.template As<Component>());
    }
}

}  // namespace

// Lists who hears of the contact on one collider's side. Begin calls it once for each side, with
// the point seen from there.
void Contacts::Gather(const Collider& own, const ContactPoint& point, std::vector<Hearer>& into) {
    const Collider& other = *point.otherCollider;
    const bool isTrigger = own._isTrigger || other._isTrigger;
    const auto add = isTrigger ? AddListeners<ITriggerListener> : AddListeners<ICollisionListener>;
    Rigidbody *body = own._presence.body, *otherBody = other._presence.body;

    std::vector<Ref<Component>> listeners;
    add(own, listeners);
    // A body on the collider's own object is skipped, or its listeners would be listed twice.
    if (body && body->GetGameObject() != own.GetGameObject()) add(*body, listeners);

    const auto velocity = [](const Rigidbody* of) { return of ? of->Velocity() : Vector3(0); };
    for (const Ref<Component>& listener : listeners) {
        // The other's velocity as seen from this side: 3 against 1 along an axis gives 2. Scenery
        // counts as standing still.
        const Vector3 relative = velocity(otherBody) - velocity(body);
        into.push_back({listener, {point.otherCollider, otherBody, relative, point}, isTrigger});
    }
}

void Contacts::Tell(const Hearer& hearer, bool entered) {
    // A listener may have been destroyed while its exit waited in the queue.
    if (!hearer.listener || World::Current().IsQuitting()) return;
    const Collision& collision = hearer.collision;
    Guarded(hearer.listener.Get(), [&] {
        if (hearer.isTrigger) {
            ITriggerListener& listener = *hearer.listener.As<ITriggerListener>();
            entered ? listener.WhenTriggerEntered(collision.collider)
                    : listener.WhenTriggerExited(collision.collider);
        } else {
            ICollisionListener& listener = *hearer.listener.As<ICollisionListener>();
            entered ? listener.WhenCollisionEntered(collision)
                    : listener.WhenCollisionExited(collision);
        }
    });
}

// Records the contact and tells both sides. The audience is fixed beforehand, so listeners added
// meanwhile do not hear this enter.
void Contacts::Begin(const Touch& touch) {
    const auto& [key, first, second, gap] = touch;
    std::vector<Hearer> audience;
    Gather(*first, {gap.point, gap.normal, gap.width, first, second}, audience);
    // The normal is reversed and the colliders swapped, so that each hearer finds its own collider
    // as thisCollider.
    Gather(*second, {gap.point, -gap.normal, gap.width, second, first}, audience);

    // The shared handle keeps the contact usable in the loop below even if a listener causes End
    // to take it out of the map.
    const Shared<Contact> contact = _contacts[key] =
        MakeShared<Contact>(Contact{first, second, first->_isTrigger || second->_isTrigger});
    const ScopedValue delivering(_delivering, true);
    for (const Hearer& hearer : audience) {
        if (!contact->first || !contact->second || contact->silenced) break;
        // Noted before telling, so that a listener that ends the contact while hearing its enter
        // still gets an exit. If an earlier listener has ended a solid contact, the rest still
        // hear the enter, and their exits are queued directly.
        if (_contacts.contains(key)) {
            contact->hearers.push_back(hearer);
        } else {
            _owedExits.push_back(hearer);
        }
        Tell(hearer, true);
    }
    DeliverExits();
}

// Only queues exits; delivering them is left to the caller. Solid contacts ignore `told`.
void Contacts::End(const Key& key, bool told) {
    const auto ended = _contacts.extract(key);
    if (!ended) return;
    Contact& contact = *ended.mapped();
    if (contact.isTrigger && !told) {
        // Begin may still be going through this contact's audience, and stops when it sees the
        // flag.
        contact.silenced = true;
        return;
    }
    for (const Hearer& hearer : contact.hearers) _owedExits.push_back(hearer);
}

void Contacts::EndAllOf(std::uint64_t serial, bool told) {
    for (auto next = _contacts.begin(); next != _contacts.end();) {
        // The key is copied and the iterator advanced before End removes the entry, which would
        // invalidate both.
        const Key key = next++->first;
        if (key.first == serial || key.second == serial) End(key, told);
    }
    // During a delivery the exits stay queued, and the call already under way sends them once its
    // current listener returns.
    if (!_delivering) DeliverExits();
}

void Contacts::DeliverExits() {
    const ScopedValue delivering(_delivering, true);
    while (!_owedExits.empty()) {
        const Hearer hearer = std::move(_owedExits.front());
        // Removed before telling, because a listener may destroy a collider and so re-enter this
        // method; the nested call then goes on with the next exit instead of repeating this one.
        _owedExits.pop_front();
        Tell(hearer, false);
    }
}

}  // namespace QZ::Vorlund::Engine
