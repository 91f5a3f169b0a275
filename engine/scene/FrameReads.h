#pragma once

#include <span>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace QZ::Vorlund::Engine {

/// What a component's frame will read first. The scheduler hands one to the component's
/// `AnticipateFrame` a little before its turn and brings what is named into the cache meanwhile,
/// so that those misses overlap with others' work. Naming a thing changes nothing else.
// Forced inline throughout, and prefetching here rather than through members of what is named: g++
// takes a function of nothing but prefetches for one without effect, and drops the call.
class FrameReads {
public:
    /// The life that every reference to the object asks after.
    [[gnu::always_inline]] void LifeOf(const Tracked& object) { __builtin_prefetch(object._life); }
    [[gnu::always_inline]] void LifeOf(const RefBase& reference) {
        __builtin_prefetch(reference.Identity());
    }
    [[gnu::always_inline]] void ListenersOf(const EventBase& event) {
        __builtin_prefetch(event._list);
    }
    /// The first line of each.
    template <class T>
    [[gnu::always_inline]] void Each(std::span<const T> items) {
        for (const T& item : items) __builtin_prefetch(&item);
    }
};

}  // namespace QZ::Vorlund::Engine
