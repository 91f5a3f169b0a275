#pragma once

#include <deque>
#include <map>

#include "engine/physics/Collider.h"
#include "engine/physics/Hits.h"

namespace QZ::Vorlund::Engine {

/// Knows which colliders touch, and tells their listeners. A step's enters come before its exits,
/// and both go by the order in which the colliders were switched on.
class Contacts {
public:
    /// Looks again at the pairs in which one of the `moved` colliders takes part.
    void Update(const std::vector<Ref<Collider>>& moved, ColliderTree& tree);
    /// Ends the contacts of the collider that had this serial, as it is switched off or destroyed.
    /// Its trigger contacts end in silence, unless `told`; its solid ones are always told. Exits
    /// that a listener causes wait until everyone has heard what that listener is hearing.
    void EndAllOf(std::uint64_t serial, bool told);
    /// Delivers the exits that wait, without further delay.
    void DeliverExits();

private:
    /// The serials of two colliders, the lower one first.
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Touch {
        Key key;
        Collider* first;
        Collider* second;
        Shape::Gap gap;
    };

    /// A listener that has heard an enter.
    struct Hearer {
        Ref<Component> listener;
        Collision collision;
        bool isTrigger;
    };

    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger = false;
        std::vector<Hearer> hearers;
        /// Ended without exits; those that have not heard its enter yet never will.
        bool silenced = false;
    };

    static bool CanTouch(const Collider& a, const Collider& b);
    static void Gather(const Collider& own, const ContactPoint& point, std::vector<Hearer>& into);
    static void Tell(const Hearer& hearer, bool entered);
    void FindTouches(Collider& collider, ColliderTree& tree);
    void Begin(const Touch& touch);
    void End(const Key& key, bool told = true);

    std::map<Key, Shared<Contact>> _contacts;
    std::vector<Touch> _touches;
    std::vector<Key> _parted;
    std::deque<Hearer> _owedExits;
    bool _delivering = false;
};

}  // namespace QZ::Vorlund::Engine
