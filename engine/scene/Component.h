#pragma once

#include "engine/scene/ComponentLookup.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace QZ::Vorlund::Engine {

class FrameReads;
class Transform;

/// A behaviour or a piece of data on a scene object.
class Component : public Object, public ComponentLookup {
public:
    static void Describe(TypeBuilder<Component> type);

    /// The name of its scene object.
    std::string Name() const override;
    std::string LogLabel() const override;
    Ref<GameObject> GetGameObject() const;
    Ref<Transform> GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `WhenEnabled` and `WhenDisabled`.
    bool IsActiveAndEnabled() const { return _live; }

    /// The routine stops when the scene object is switched off or this component is destroyed.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    enum Callback { PhysicsStep, Frame, LateFrame, CallbackCount };

    /// A component that rests from a callback keeps its place in that list, and is passed over
    /// without being read until it wakes.
    void SetResting(Callback callback, bool resting);
    bool IsResting(Callback callback) const { return (_resting >> callback & 1) != 0; }

    /// Once, when its object is first active, whether or not the component is enabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before its first per-frame callback.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only after `WhenCreated`. Everything that goes with it can still be reached.
    virtual void WhenDestroyed() {}

private:
    friend class CallbackList;
    friend class GameObject;
    friend class Lifecycle;
    friend class Scheduler;

    // Private, so that no override calls them: reaching one takes the component off that list.
    virtual void EachPhysicsStep();
    virtual void EachFrame();
    virtual void EachLateFrame();
    /// Names what its `EachFrame` reads first, for the scheduler to bring into the cache.
    virtual void AnticipateFrame(FrameReads&) const {}

    static constexpr int Unlisted = -1;
    static constexpr int Unwanted = -2;

    int _slots[CallbackCount] = {Unlisted, Unlisted, Unlisted};
    int _scriptOrder = 0;
    std::uint8_t _resting = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _awaitingStart = false;
    bool _started = false;
    bool _dying = false;
    bool _hasRoutines = false;
};

}  // namespace QZ::Vorlund::Engine
