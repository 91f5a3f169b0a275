/*
 * Forwards static calls to the one instance, and gives callers a usable result when there is none.
 */
#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Vorlund::Core {

namespace {

// Relay() returns a reference, so without an instance it still needs a list that outlives the
// call.
struct Unraised {
    Event<> list;
};

}  // namespace

Ref<RunningRoutine> StaticUpdater::StartStaticCoroutine(Routine routine) {
    const Ref<StaticUpdater> instance = Instance();
    // Without an instance the routine is dropped unstarted and the handle is null.
    return instance ? instance->StartRoutine(std::move(routine)) : nullptr;
}

Event<>& StaticUpdater::Relay(Event<> StaticUpdater::*list) {
    const Ref<StaticUpdater> instance = Instance();
    return instance ? *instance.*list : Service<Unraised>().list;
}

}  // namespace QZ::Vorlund::Core
