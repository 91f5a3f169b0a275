#pragma once

#include "vorlund-core/foundation/time/Singletons.h"

namespace QZ::Vorlund::Core {

/// Relays the frame's callbacks to whatever needs them only for a while.
class StaticUpdater : public PersistentSingleton<StaticUpdater> {
public:
    /// While the world is quitting, these are lists that nothing raises.
    static Event<>& onUpdate() { return Relay(&StaticUpdater::onUpdatePrivate); }
    static Event<>& onFixedUpdate() { return Relay(&StaticUpdater::onFixedUpdatePrivate); }
    static Event<>& onLateUpdate() { return Relay(&StaticUpdater::onLateUpdatePrivate); }

    static Ref<RunningRoutine> StartStaticCoroutine(Routine routine);
    static void StopStaticCoroutine(const Ref<RunningRoutine>& routine) { StopRoutine(routine); }

private:
    static Event<>& Relay(Event<> StaticUpdater::*list);

    void EachFrame() override { onUpdatePrivate.Raise(); }
    void EachPhysicsStep() override { onFixedUpdatePrivate.Raise(); }
    void EachLateFrame() override { onLateUpdatePrivate.Raise(); }

    Event<> onUpdatePrivate, onFixedUpdatePrivate, onLateUpdatePrivate;
};

}  // namespace QZ::Vorlund::Core
