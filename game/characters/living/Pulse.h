#pragma once

#include "game/Namespace.h"
#include "vorlund-core/variables/IVariable.h"

namespace QZ::Game {

/// Raises a flag and lowers it at once, so that its listeners hear both edges.
inline void Pulse(const Var<bool>& flag) {
    flag->SetValue(true);
    flag->SetValue(false);
}

}  // namespace QZ::Game
