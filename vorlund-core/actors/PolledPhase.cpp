#include "vorlund-core/actors/PolledPhase.h"

#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Vorlund::Core {

void PolledPhase::Start(const Listener<>& poll) {
    End();
    StaticUpdater::onUpdate().Add(_poll = poll);
}

void PolledPhase::End() {
    if (_poll) StaticUpdater::onUpdate().Remove(std::exchange(_poll, {}));
}

bool PhaseGuard::MayBegin(bool initialized, bool running, bool beginning, const std::string& suffix,
                          const Ref<Tracked>& context) {
    if (!initialized) {
        Log::Error("Tried starting without initialization, NOT ALLOWED!" + suffix, context);
    } else if (running) {
        Log::Info("Object already IS running! Ignoring command" + suffix, context);
    } else if (beginning) {
        Log::Info("Object is already starting! Ignoring command" + suffix, context);
    }
    return initialized && !running && !beginning;
}

bool PhaseGuard::MayStop(bool initialized, bool running, bool stopping, const std::string& suffix,
                         const Ref<Tracked>& context) {
    if (!initialized) {
        Log::Error("Tried stopping without initialization, NOT ALLOWED!" + suffix, context);
    } else if (!running) {
        Log::Info("Object already IS NOT running! Ignoring command" + suffix, context);
    } else if (stopping) {
        Log::Info("Object already IS stopping! Ignoring command" + suffix, context);
    }
    return initialized && running && !stopping;
}

}  // namespace QZ::Vorlund::Core
