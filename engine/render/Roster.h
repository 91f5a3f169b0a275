#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// The components of one kind that are switched on, in the order in which they were.
template <class T>
struct Roster {
    static const std::vector<T*>& All() { return Service<Roster>().members; }

    std::vector<T*> members;
};

/// A component that is on the roster of `T`, which derives from this, while it is switched on.
template <class T>
class OnRoster : public Component {
protected:
    void WhenEnabled() override { Service<Roster<T>>().members.push_back(static_cast<T*>(this)); }
    void WhenDisabled() override { std::erase(Service<Roster<T>>().members, this); }
};

}  // namespace QZ::Vorlund::Engine
