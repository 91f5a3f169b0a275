#pragma once

#include "engine/physics/Hits.h"

namespace QZ::Vorlund::Engine {

// A component that implements one of these hears the contacts of the colliders on its object, and
// of all the colliders of a body on its object, whether or not it is enabled. A collision is
// followed by one exit: with the step in which the two part, or at once when either is switched
// off or destroyed, while `other` can still be reached. A trigger's contact raises an exit only
// when the two part, or when one of them stops or starts being a trigger: when either collider is
// switched off or destroyed, or its object is, the contact ends in silence, on both sides.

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
