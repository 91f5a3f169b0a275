#pragma once

#include "engine/physics/Hits.h"
#include "game/Namespace.h"

namespace QZ::Game {

/// Something that can announce what it comes to touch, and what it leaves.
class IPhysicsDetector {
public:
    virtual ~IPhysicsDetector() = default;

    virtual Event<const RaycastHit&>& onDetectEnter() = 0;
    virtual Event<const RaycastHit&>& onDetectExit() = 0;
};

}  // namespace QZ::Game
