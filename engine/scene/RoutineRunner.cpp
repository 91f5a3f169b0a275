/*
 * Runs coroutines and delayed calls by the world's clock. A routine takes its first step as it
 * starts, and after each step the time and frame are noted from which its next wait counts. Each
 * frame's due work comes in two parts, timed waits and end-of-frame waits. Stopping or cancelling
 * only marks an entry, and the lists are cleaned after their loops, so callbacks may do either at
 * any time.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/scene/World.h"

namespace QZ::Vorlund::Engine {

namespace {

RoutineRunner& Runner() {
    return Service<RoutineRunner>();
}

const Clock& Now() {
    return World::Current().GetClock();
}

}  // namespace

RunningRoutine::RunningRoutine(Ref<Tracked> owner, Routine routine)
    : _owner(std::move(owner)), _routine(std::move(routine)) {}

bool RunningRoutine::IsDue(bool endOfFrame) const {
    if (_routine._handle.promise().endOfFrame) return endOfFrame;
    // A step at time 2.0 in frame 10 that waits 0.5 seconds is due from 2.5, and not before frame
    // 11. The frame test makes a wait of zero last until the next frame.
    return !endOfFrame && Now().frame > _waitingSinceFrame && Now().time >= _dueTime;
}

void RunningRoutine::Resume() {
    Guarded(_owner.Get(), [&] { _routine._handle.resume(); });
    // A coroutine that lets an exception out also counts as done, so it ends here too.
    if (_routine._handle.done()) return Stop();
    _dueTime = Now().time + _routine._handle.promise().seconds;
    _waitingSinceFrame = Now().frame;
}

Ref<RunningRoutine> RoutineRunner::Start(const Ref<Tracked>& owner, Routine routine) {
    // The routine is dropped without having run, and its destructor frees the coroutine.
    if (!owner) return {};
    const auto running = MakeShared<RunningRoutine>(owner, std::move(routine));
    // Listed before its first step, so that `StopAllOf` can find it even during that step.
    _routines.push_back(running);
    running->Resume();
    return running;
}

void RoutineRunner::StopAllOf(const Tracked& owner) {
    for (const auto& routine : _routines) {
        if (routine->_owner == &owner) routine->Stop();
    }
}

void RoutineRunner::InvokeAfter(float seconds, const Listener<>& call) {
    _calls.push_back({Now().time + seconds, call});
}

void RoutineRunner::CancelInvoke(const Listener<>& call) {
    for (DelayedCall& waiting : _calls) {
        // Emptied rather than erased, because `RunDue` may be going through the list by index.
        if (waiting.call == call) waiting.call = {};
    }
}

void RoutineRunner::RunDue() {
    // The count is fixed first: a call added by another call waits for the next run, even with a
    // delay of zero.
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        if (!_calls[i].call || Now().time < _calls[i].dueTime) continue;
        // Moved out before it is made, since the call may grow `_calls`, and so that it cannot be
        // made twice.
        const Listener<> call = std::exchange(_calls[i].call, {});
        Guarded(call.Target(), call);
    }
    std::erase_if(_calls, [](const DelayedCall& waiting) { return !waiting.call; });
    ResumeDue(false);
}

void RoutineRunner::RunEndOfFrame() {
    ResumeDue(true);
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsAlive(); });
}

void RoutineRunner::ResumeDue(bool endOfFrame) {
    // Routines started during the loop have had their first step and are left for a later run. The
    // reference below survives growth of the vector, which holds only pointers.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& routine = *_routines[i];
        if (!routine._owner) routine.Stop();
        if (routine.IsAlive() && routine.IsDue(endOfFrame)) routine.Resume();
    }
}

Ref<RunningRoutine> StartRoutine(const Ref<Tracked>& owner, Routine routine) {
    return Runner().Start(owner, std::move(routine));
}

void StopRoutine(const Ref<RunningRoutine>& routine) {
    if (routine) routine->Stop();
}

void InvokeAfter(float seconds, const Listener<>& call) {
    Runner().InvokeAfter(seconds, call);
}

void CancelInvoke(const Listener<>& call) {
    Runner().CancelInvoke(call);
}

}  // namespace QZ::Vorlund::Engine
