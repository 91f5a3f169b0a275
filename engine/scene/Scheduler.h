#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace QZ::Vorlund::Engine {

/// The components that get one per-frame callback, by script order and then in the order in which
/// they were enabled. One that is added during a run waits for the next.
class CallbackList {
public:
    explicit CallbackList(Component::Callback callback) : _callback(callback) {}

    void Add(Component& component);
    void Remove(Component& component);
    void NoteResting(const Component& component);
    /// `ahead`, when given, is asked of each component a little before its turn.
    void Run(void (Component::*callback)(), void (Component::*ahead)(FrameReads&) const = nullptr);

private:
    /// A component, with its resting flag in the lowest bit: a run passes over a resting one
    /// without reading it.
    class Entry {
    public:
        Entry(Component* component, bool resting)
            : _bits(reinterpret_cast<std::uintptr_t>(component) | (resting ? Resting : 0)) {}

        Component* Listed() const { return reinterpret_cast<Component*>(_bits & ~Resting); }
        /// Null while resting, and for a gap.
        Component* Awake() const {
            return (_bits & Resting) != 0 ? nullptr : reinterpret_cast<Component*>(_bits);
        }
        void SetResting(bool resting) { _bits = (_bits & ~Resting) | (resting ? Resting : 0); }

    private:
        static constexpr std::uintptr_t Resting = 1;
        std::uintptr_t _bits;
    };
    /// A removed component leaves a gap, which is closed between runs.
    struct Group {
        std::vector<Entry> entries;
        std::size_t gaps = 0;
    };

    void CloseGaps(Group& group) const;

    Component::Callback _callback;
    std::map<int, Group> _groups;
    bool _running = false;
};

/// Gives enabled components their start and per-frame callbacks.
class Scheduler {
public:
    void Add(Component& component);
    void Remove(Component& component);
    /// The component does not override that callback.
    void Decline(Component& component, Component::Callback callback);
    void NoteResting(const Component& component, Component::Callback callback) {
        _lists[callback].NoteResting(component);
    }

    void RunStarts();
    void RunPhysicsStep() { _lists[Component::PhysicsStep].Run(&Component::EachPhysicsStep); }
    void RunFrame() {
        _lists[Component::Frame].Run(&Component::EachFrame, &Component::AnticipateFrame);
    }
    void RunLateFrame() { _lists[Component::LateFrame].Run(&Component::EachLateFrame); }

private:
    CallbackList _lists[Component::CallbackCount] = {CallbackList(Component::PhysicsStep),
                                                     CallbackList(Component::Frame),
                                                     CallbackList(Component::LateFrame)};
    std::vector<Ref<Component>> _awaitingStart;
};

}  // namespace QZ::Vorlund::Engine
