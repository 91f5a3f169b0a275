#pragma once

// The per-frame events that a behaviour offers to its states.
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

class IUpdateBehaviour {
public:
    virtual ~IUpdateBehaviour() = default;
    virtual Event<>& onUpdate() = 0;
};

class IFixedUpdateBehaviour {
public:
    virtual ~IFixedUpdateBehaviour() = default;
    virtual Event<>& onFixedUpdate() = 0;
};

class ILateUpdateBehaviour {
public:
    virtual ~ILateUpdateBehaviour() = default;
    virtual Event<>& onLateUpdate() = 0;
};

/// Holds all three. The class that derives from it raises them.
class FrameEvents : public IUpdateBehaviour,
                    public IFixedUpdateBehaviour,
                    public ILateUpdateBehaviour {
public:
    Event<>& onUpdate() final { return _onUpdate; }
    Event<>& onFixedUpdate() override { return _onFixedUpdate; }
    Event<>& onLateUpdate() override { return _onLateUpdate; }

protected:
    // The events themselves, for the class that raises them.
    const Event<>& UpdateEvent() const { return _onUpdate; }
    const Event<>& FixedUpdateEvent() const { return _onFixedUpdate; }
    const Event<>& LateUpdateEvent() const { return _onLateUpdate; }

private:
    // The one raised in every frame comes last, next to what follows in the deriving class.
    Event<> _onFixedUpdate, _onLateUpdate, _onUpdate;
};

}  // namespace QZ::Vorlund::Core
