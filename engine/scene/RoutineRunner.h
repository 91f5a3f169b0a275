#pragma once

#include <vector>

#include "engine/scene/Routine.h"

namespace QZ::Vorlund::Engine {

/// The world's waiting routines and delayed calls.
class RoutineRunner {
public:
    Ref<RunningRoutine> Start(const Ref<Tracked>& owner, Routine routine);
    void StopAllOf(const Tracked& owner);

    void InvokeAfter(float seconds, const Listener<>& call);
    void CancelInvoke(const Listener<>& call);

    /// Makes the calls, then resumes the routines, whose time has come.
    void RunDue();
    void RunEndOfFrame();

private:
    struct DelayedCall {
        double dueTime;
        Listener<> call;
    };

    void ResumeDue(bool endOfFrame);

    std::vector<Shared<RunningRoutine>> _routines;
    std::vector<DelayedCall> _calls;
};

}  // namespace QZ::Vorlund::Engine
