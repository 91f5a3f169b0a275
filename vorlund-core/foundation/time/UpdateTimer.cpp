/*
 * Moves elapsedTime towards the duration or towards 0, and calls the matching listener on arrival.
 * A begin method picks the direction, Update() does the moving while the timer is active and not
 * paused, and Finish() closes the run.
 */
#include "vorlund-core/foundation/time/UpdateTimer.h"

namespace QZ::Vorlund::Core {

void UpdateTimer::Describe(TypeBuilder<UpdateTimer> type) {
    type.Base<TimeSpan>()
        .Field("isActive", &UpdateTimer::isActive)
        .Field("isBackward", &UpdateTimer::isBackward)
        .Field("isForward", &UpdateTimer::isForward)
        .Field("timeScale", &UpdateTimer::timeScale);
}

void UpdateTimer::SetElapsedTime(float value) {
    elapsedTime = std::max(value, 0.0f);
    if (elapsedTime > duration) {
        elapsedTime = duration;
        if (isForward && !std::exchange(isFinished, true)) Call(OnForwardFinished);
    }
    // isActive keeps a backward timer that already rests at 0 from finishing a second time.
    if (elapsedTime == 0 && isBackward && isActive) Finish(OnBackwardFinished);
}

void UpdateTimer::SetDuration(float value) {
    duration = std::max(value, 0.0f);
    // Taken before the clamp below, which would hide it. A backward run that is cut short but not
    // to 0 is only clamped and goes on.
    const bool overrun = elapsedTime > duration;
    if (overrun) elapsedTime = duration;
    // Cutting a forward run down to nothing both overruns it and empties it; that is one finish,
    // so its callback is called once, not once for each.
    if (duration == 0 || (overrun && isForward)) {
        Finish(isForward ? OnForwardFinished : isBackward ? OnBackwardFinished : nullptr);
    }
}

void UpdateTimer::ResetAndBegin(bool backward) {
    // This calls OnReset while no direction is set yet; for a backward run it also moves
    // elapsedTime to the duration.
    Reset(backward);
    backward ? BeginBackward() : BeginForward();
}

void UpdateTimer::Pause() {
    if (!std::exchange(isPaused, true)) Call(OnPaused);
}

void UpdateTimer::Continue() {
    if (std::exchange(isPaused, false)) Call(OnUnpaused);
}

void UpdateTimer::Update() {
    if (!isActive || isPaused) return;
    if (isForward) {
        // Forward must pass the duration, while backward finishes on reaching 0. With a duration
        // of 1 and steps of 0.5, forward finishes on the third update and backward on the second.
        if ((elapsedTime += FrameTime() * timeScale) <= duration) return;
        elapsedTime = duration;
        Finish(OnForwardFinished);
    } else if (isBackward) {
        if ((elapsedTime -= FrameTime() * timeScale) > 0) return;
        elapsedTime = 0;
        Finish(OnBackwardFinished);
    }
}

void UpdateTimer::Reset(float length, float elapsed) {
    duration = length;
    elapsedTime = elapsed;
    isActive = isFinished = isBackward = isForward = false;
    Call(OnReset);
}

// Beginning at the end marks the timer finished without calling a listener. isActive is only ever
// raised here, so a timer that was already active stays so.
void UpdateTimer::Begin(bool backward, bool atEnd) {
    isBackward = backward;
    isForward = !backward;
    isFinished = atEnd;
    isActive |= !atEnd;
}

// The state is settled before the call, so a listener may restart the timer without its new run
// being overwritten.
void UpdateTimer::Finish(const Callback& callback) {
    isActive = false;
    isFinished = true;
    Call(callback);
}

// Taken by value, so that a listener may replace the member it was called from while it is still
// running.
void UpdateTimer::Call(Callback callback) {
    if (callback) callback(*this);
}

}  // namespace QZ::Vorlund::Core
