/*
 * Copies a clip's named events into entries and hangs callbacks on them by name. Setting a
 * callback clears the matching entries and then adds, so the name is checked in one place.
 */
#include "engine/animation/EventSequence.h"

#include "engine/content/Suggestion.h"

namespace QZ::Vorlund::Engine {

EventSequence::EventSequence(const AnimationClip& clip) {
    for (const ClipEvent& event : clip.Events()) {
        // Events with an id are left to KinemixState. A time of 0.5 in a clip of length 2 becomes
        // 0.25.
        if (!event.id) _entries.push_back({event.name, event.time / clip.Length(), {}});
    }
}

void EventSequence::SetCallback(const std::string& name, const Listener<>& callback) {
    for (Entry& entry : _entries) {
        if (entry.name == name) entry.callbacks.Clear();
    }
    AddCallback(name, callback);
}

void EventSequence::AddCallback(const std::string& name, const Listener<>& callback) {
    if (std::ranges::count(_entries, name, &Entry::name) == 0) {
        std::vector<std::string> known;
        for (const Entry& entry : _entries) known.push_back(entry.name);
        throw KeyNotFoundError("The clip has " + UnknownNameMessage("event", name, known));
    }
    for (Entry& entry : _entries) {
        if (entry.name == name) entry.callbacks.Add(callback);
    }
}

}  // namespace QZ::Vorlund::Engine
