#pragma once

#include "engine/physics/Hits.h"

namespace QZ::Vorlund::Engine {

// A component that implements one of these hears the contacts of the colliders on its object, and
// of all the colliders of a body on its object, whether or not it is enabled. It hears one exit
// for each enter: with the step in which the two part, or at once when either is switched off or
// destroyed. `other` can still be reached then.

/// Hears both sides: what is in its own trigger, and the triggers that its collider is in.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void WhenTriggerEntered(const Ref<Collider>& other) = 0;
    virtual void WhenTriggerExited(const Ref<Collider>& other) = 0;
};

/// Two solid colliders collide when at least one belongs to a body that is not kinematic.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void WhenCollisionEntered(const Collision& collision) = 0;
    virtual void WhenCollisionExited(const Collision& collision) = 0;
};

}  // namespace QZ::Vorlund::Engine
