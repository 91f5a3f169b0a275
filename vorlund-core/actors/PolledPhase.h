#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// A beginning or a stopping phase that the frame relay polls until it is done.
class PolledPhase {
public:
    bool IsUnderWay() const { return static_cast<bool>(_poll); }
    void Start(const Listener<>& poll);
    /// Does nothing when it is not under way.
    void End();
    /// One poll: while the phase is under way, `update(done)` says whether it is done, and then it
    /// ends. True when it has just ended.
    template <class Update>
    bool Completes(Update&& update) {
        bool done = false;
        if (IsUnderWay()) update(done);
        if (done) End();
        return done;
    }

private:
    Listener<> _poll;
};

/// The guards of `Begin` and `Stop`. A refusal is logged, followed by `suffix`, and gives false.
namespace PhaseGuard {

bool MayBegin(bool initialized, bool running, bool beginning, const std::string& suffix,
              const Ref<Tracked>& context);
bool MayStop(bool initialized, bool running, bool stopping, const std::string& suffix,
             const Ref<Tracked>& context);

}  // namespace PhaseGuard

}  // namespace QZ::Vorlund::Core
