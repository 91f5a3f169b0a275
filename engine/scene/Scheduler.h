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
    /// `ahead`, when given, is asked of each component a little before its turn.
    void Run(void (Component::*callback)(), void (Component::*ahead)() const = nullptr);

private:
    /// A removed component leaves a gap, which is closed between runs.
    struct Group {
        std::vector<Component*> components;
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
