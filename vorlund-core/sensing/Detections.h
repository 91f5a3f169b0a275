#pragma once

#include "engine/physics/Hits.h"
#include "vorlund-core/Namespace.h"
#include "vorlund-core/foundation/collections/Pair.h"

namespace QZ::Vorlund::Core {

/// What a detector holds: each thing with its colliders in the trigger, oldest first. The focus is
/// on the oldest. A listener may do anything: the detector stays whole whatever it does.
template <class T>
class Detections {
public:
    using Colliders = std::vector<Ref<Collider>>;

    const std::vector<Ref<T>>& All() const { return _all; }
    /// The same list itself, which graphs read as it changes.
    const SharedList<Ref<T>>& AllShared() const { return _shared; }
    /// Also while its arrival is announced, before its first collider is filed.
    bool Holds(const Ref<T>& thing) const { return std::ranges::count(_all, thing) > 0; }
    const OrderedMap<Ref<T>, Colliders>& Dictionary() const { return _detectionDictionary; }
    Ref<T> Focused() const { return _all.empty() ? nullptr : _all.front(); }

    /// The detector's own events.
    struct Events {
        Event<>& firstEnter;
        Event<>& lastExit;
        Event<const Ref<T>&>& uniqueEnter;
        Event<const Ref<T>&>& uniqueExit;
        Event<const Ref<T>&, bool>& focusChanged;
    };

    explicit Detections(const Events& events) : _events(events) {}
    Detections(const Detections&) = delete;
    Detections& operator=(const Detections&) = delete;

    /// Whether the collider is filed under the thing.
    bool Files(const Ref<T>& thing, const Ref<Collider>& collider) const {
        const Colliders* colliders = _detectionDictionary.Find(thing);
        return colliders && std::ranges::count(*colliders, collider) > 0;
    }

    /// A new thing is announced before its collider is filed under it. Every collider of the only
    /// thing held counts as a first enter. False when a listener let go of the thing meanwhile:
    /// then nothing is filed.
    bool Enter(const Ref<T>& thing, const Ref<Collider>& collider) {
        if (!Holds(thing)) {
            _all.push_back(thing);
            if (_all.size() == 1) _events.focusChanged.Raise(thing, false);
            _events.uniqueEnter.Raise(thing);
            if (!Holds(thing)) return false;
        }
        _detectionDictionary[thing].push_back(collider);
        if (_detectionDictionary.size() == 1) _events.firstEnter.Raise();
        return true;
    }

    /// Announces a unique exit also for a thing that was not held.
    void Exit(const Ref<T>& thing, const Ref<Collider>& collider) {
        Colliders* colliders = _detectionDictionary.Find(thing);
        if (colliders) std::erase(*colliders, collider);
        if (colliders && !colliders->empty()) return;
        Remove(thing);
        _events.uniqueExit.Raise(thing);
        if (_all.empty()) _events.lastExit.Raise();
    }

    /// Lets go of a thing whatever colliders it has; nothing happens when it is not held.
    void Drop(const Ref<T>& thing, const Listener<Ref<Collider>>& eachCollider = {}) {
        if (!Holds(thing)) return;
        const Colliders* filed = _detectionDictionary.Find(thing);
        const Colliders colliders = filed ? *filed : Colliders();
        Remove(thing);
        if (_all.empty()) _events.lastExit.Raise();
        for (const Ref<Collider>& collider : colliders) {
            if (eachCollider) eachCollider(collider);
        }
        _events.uniqueExit.Raise(thing);
    }

    /// Announces nothing.
    void Clear() {
        _detectionDictionary.Clear();
        _all.clear();
    }

private:
    void Remove(const Ref<T>& thing) {
        const bool wasFocused = !_all.empty() && _all.front() == thing;
        _detectionDictionary.Remove(thing);
        std::erase(_all, thing);
        if (wasFocused) _events.focusChanged.Raise(Focused(), _all.empty());
    }

    Events _events;
    OrderedMap<Ref<T>, Colliders> _detectionDictionary;
    SharedList<Ref<T>> _shared = MakeShared<std::vector<Ref<T>>>();
    std::vector<Ref<T>>& _all = *_shared;
};

}  // namespace QZ::Vorlund::Core
