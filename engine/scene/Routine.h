#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/object/Delegate.h"

namespace QZ::Vorlund::Engine {

/// What a routine can `co_await`. `Seconds` counts scaled time.
struct Seconds {
    float length;
};
struct NextFrame {};
struct EndOfFrame {};

/// A function that waits across frames. It does nothing until it is given to `StartRoutine`.
/// Take parameters by value, and never make one from a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds wait) { return Wait(wait.length, false); }
        std::suspend_always await_transform(NextFrame) { return Wait(0, false); }
        std::suspend_always await_transform(EndOfFrame) { return Wait(0, true); }
        std::suspend_always Wait(float length, bool untilEndOfFrame) {
            seconds = length;
            endOfFrame = untilEndOfFrame;
            return {};
        }

        float seconds = 0;
        bool endOfFrame = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// A started routine. A `Ref` to it tests false once it has ended or been stopped.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Ref<Tracked> owner, Routine routine);

    /// A routine that stops itself runs on to its next wait.
    void Stop() { Retire(); }

private:
    friend class RoutineRunner;

    bool IsDue(bool endOfFrame) const;
    void Resume();

    Ref<Tracked> _owner;
    Routine _routine;
    double _dueTime = 0;
    long long _waitingSinceFrame = 0;
};

/// Runs the routine's first step at once, and the rest for as long as `owner` lives.
Ref<RunningRoutine> StartRoutine(const Ref<Tracked>& owner, Routine routine);
/// Does nothing for an empty or ended routine.
void StopRoutine(const Ref<RunningRoutine>& routine);

/// Calls once, after that much scaled time, unless its target is destroyed first.
void InvokeAfter(float seconds, const Listener<>& call);
/// Withdraws every waiting call that equals this one.
void CancelInvoke(const Listener<>& call);

}  // namespace QZ::Vorlund::Engine
