// Finding out which colliders touch.
#include "engine/physics/Contacts.h"

#include "engine/physics/Rigidbody.h"

namespace QZ::Vorlund::Engine {

namespace {

/// Solids come to rest a little apart. They part at a wider gap, so that a contact cannot flicker.
constexpr float TouchingGap = 0.02f;
constexpr float PartingGap = 0.05f;

}  // namespace

// Works in phases: touches and partings are all settled before the first listener is told, since a
// listener may change the very colliders and contacts being examined.
void Contacts::Update(const std::vector<Ref<Collider>>& moved, ColliderTree& tree) {
    _touches.clear();
    for (const Ref<Collider>& collider : moved) FindTouches(*collider, tree);
    // The order serves both the binary search below and the telling of enters by serial.
    std::ranges::sort(_touches, {}, &Touch::key);

    _parted.clear();
    for (const auto& [key, contact] : _contacts) {
        const bool sought = contact->first->_presence.moved || contact->second->_presence.moved;
        // A pair in which neither side moved was not looked for, so its absence from the touches
        // proves nothing.
        if (sought && !std::ranges::binary_search(_touches, key, {}, &Touch::key)) {
            _parted.push_back(key);
        }
    }
    // Cleared only now, because both FindTouches and the test above read the flags.
    for (const Ref<Collider>& collider : moved) collider->_presence.moved = false;

    for (const Touch& touch : _touches) {
        // A listener may have switched one of them off.
        const Key now{touch.first->_presence.serial, touch.second->_presence.serial};
        if (now == touch.key && !_contacts.contains(now)) Begin(touch);
    }
    // A listener may have ended some of these already; End ignores a key that it cannot find.
    for (const Key& key : _parted) End(key);
    DeliverExits();
}

bool Contacts::CanTouch(const Collider& a, const Collider& b) {
    const Rigidbody *bodyA = a._presence.body, *bodyB = b._presence.body;
    if (!a._presence.meets.Contains(b._presence.layer)) return false;
    // Without the null test, two pieces of scenery would pass for parts of one body, and a trigger
    // among them would go unnoticed.
    if (a._gameObject == b._gameObject || (bodyA && bodyA == bodyB)) return false;
    return a._isTrigger || b._isTrigger || (bodyA && !bodyA->IsKinematic()) ||
           (bodyB && !bodyB->IsKinematic());
}

void Contacts::FindTouches(Collider& collider, ColliderTree& tree) {
    Bounds reach = collider._presence.shape.GetBounds();
    reach.extents += PartingGap;
    // The search can return the collider itself, which CanTouch turns down for sharing its own
    // object.
    for (Collider* other : tree.Within(reach)) {
        const bool older = other->_presence.serial < collider._presence.serial;
        // Of two that moved, the older one finds the pair.
        if ((older && other->_presence.moved) || !CanTouch(collider, *other)) continue;
        Collider *first = older ? other : &collider, *second = older ? &collider : other;
        const Key key{first->_presence.serial, second->_presence.serial};
        const bool solid = !first->_isTrigger && !second->_isTrigger;
        const auto gap =
            first->_presence.shape.Touch(second->_presence.shape, solid ? PartingGap : 0.0001f);
        // A solid gap of 0.03 keeps an existing contact alive but does not begin one.
        if (gap && (gap->width <= TouchingGap || _contacts.contains(key))) {
            _touches.push_back({key, first, second, *gap});
        }
    }
}

}  // namespace QZ::Vorlund::Engine
