#pragma once

#include "engine/animation/AnimationClip.h"

namespace QZ::Vorlund::Engine {

/// The named events of a clip, each with its callbacks. A name may occur at several times.
class EventSequence {
public:
    struct Entry {
        std::string name;
        /// A fraction of the clip's length.
        float normalizedTime = 0;
        Event<> callbacks;
    };

    EventSequence() = default;
    explicit EventSequence(const AnimationClip& clip);

    /// Both throw a `KeyNotFoundError` when no event has the name.
    void SetCallback(const std::string& name, const Listener<>& callback);
    void AddCallback(const std::string& name, const Listener<>& callback);

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace QZ::Vorlund::Engine
