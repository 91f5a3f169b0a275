#pragma once

#include "engine/input/Input.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Builds a touch that no finger made. It starts with every member zero.
struct TouchCreator : Touch {
    TouchCreator() : Touch{.tapCount = 0} {}

    Touch Create() const { return *this; }
};

namespace TouchSimulator {

/// The real touches, and after them one for the mouse from its press to its release.
std::vector<Touch> GetTouches();

}  // namespace TouchSimulator

}  // namespace QZ::Vorlund::Core
