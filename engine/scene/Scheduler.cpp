/*
 * Takes enabled components from a waiting list through their start and into one list for each
 * per-frame callback. A component remembers its position in each list, so it is removed without a
 * search. Removal leaves a gap, and closing gaps renumbers the components behind them. Every step
 * here must keep those remembered slots equal to the real positions.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/FrameReads.h"

#include <algorithm>

namespace QZ::Vorlund::Engine {

namespace {

/// How many places ahead of the running component the next reads are asked for. With one, the
/// misses are not yet served when it runs; with three, no faster than with two.
constexpr std::size_t Anticipation = 2;

}  // namespace

void CallbackList::Add(Component& component) {
    int& slot = component._slots[_callback];
    // Passes over a component that is listed already and one that was declined as `Unwanted`.
    if (slot != Component::Unlisted) return;
    Group& group = _groups[component._scriptOrder];
    // Closing waits until more than half are gaps: of 10 entries, 6 gaps are closed and 5 are
    // left. During a run it would shift entries under the loop's index.
    if (!_running && group.gaps * 2 > group.entries.size()) CloseGaps(group);
    slot = static_cast<int>(group.entries.size());
    group.entries.push_back({&component, component.IsResting(_callback)});
}

void CallbackList::Remove(Component& component) {
    int& slot = component._slots[_callback];
    if (slot < 0) return;
    // The script order must be the one the component was added with, or the slot would point into
    // another group.
    Group& group = _groups[component._scriptOrder];
    group.entries[std::exchange(slot, Component::Unlisted)] = {nullptr, false};
    ++group.gaps;
}

void CallbackList::NoteResting(const Component& component) {
    const int slot = component._slots[_callback];
    if (slot >= 0)
        _groups[component._scriptOrder].entries[slot].SetResting(component.IsResting(_callback));
}

void CallbackList::Run(void (Component::*callback)(), void (Component::*ahead)(FrameReads&) const) {
    _running = true;
    FrameReads reads;
    for (auto& [order, group] : _groups) {
        if (group.gaps > 0) CloseGaps(group);
        // By position: a callback may add to the group, and so move it.
        for (std::size_t i = 0, count = group.entries.size(); i < count; ++i) {
            // With 5 entries, the first turn asks entry 2 and the third asks entry 4; the last two
            // turns have nothing left to ask.
            if (ahead && i + Anticipation < count) {
                if (const Component* later = group.entries[i + Anticipation].Awake())
                    (later->*ahead)(reads);
            }
            // Read at its turn, so a component that an earlier callback removed or put to rest is
            // skipped.
            if (Component* component = group.entries[i].Awake()) {
                Guarded(component, [&] { (component->*callback)(); });
            }
        }
    }
    _running = false;
}

void CallbackList::CloseGaps(Group& group) const {
    std::erase_if(group.entries, [](const Entry& entry) { return !entry.Listed(); });
    group.gaps = 0;
    int slot = 0;
    // With a component, a gap and a second component, the second one's slot goes from 2 to 1.
    for (const Entry& entry : group.entries) entry.Listed()->_slots[_callback] = slot++;
}

void Scheduler::Add(Component& component) {
    if (component._started) {
        // A component that has started before skips the waiting list when it is enabled again.
        for (CallbackList& list : _lists) list.Add(component);
    } else if (!std::exchange(component._awaitingStart, true)) {
        // Objects that come and go between two frames must not pile up here.
        if (_awaitingStart.size() == _awaitingStart.capacity()) {
            // Runs only when the vector is full. If most references have gone null, their room is
            // used again; if none has, the capacity doubles.
            std::erase(_awaitingStart, nullptr);
            _awaitingStart.reserve(_awaitingStart.size() * 2);
        }
        _awaitingStart.emplace_back(&component);
    }
}

void Scheduler::Remove(Component& component) {
    if (!component._started) return;
    for (CallbackList& list : _lists) list.Remove(component);
}

void Scheduler::Decline(Component& component, Component::Callback callback) {
    // Removal comes first because it needs the slot that the next line overwrites.
    _lists[callback].Remove(component);
    component._slots[callback] = Component::Unwanted;
}

void Scheduler::RunStarts() {
    // Starting a component may enable others, so this goes on until none is waiting.
    while (!_awaitingStart.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(_awaitingStart, {});
        std::erase(batch, nullptr);
        // Stable, so equal script orders keep the order of enabling. The nulls must be gone by
        // now, since the projection reads each component.
        std::ranges::stable_sort(batch, {}, [](const auto& each) { return each->_scriptOrder; });
        for (const Ref<Component>& each : batch) {
            Component* component = each.Get();
            if (!component) continue;
            // Cleared even for a component that is no longer live, so that it can queue again when
            // it is next enabled.
            component->_awaitingStart = false;
            if (!component->_live) continue;
            component->_started = true;
            // `_started` must be set before this, or `Add` would put the component back in the
            // waiting list.
            Add(*component);
            Guarded(component, [&] { component->WhenStarted(); });
        }
    }
}

}  // namespace QZ::Vorlund::Engine
