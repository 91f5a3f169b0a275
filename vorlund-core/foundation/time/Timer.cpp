/*
 * Advances a clock when its owner ticks it and keeps two signs of finishing: isFinished for the
 * latest state, and a trigger that stays set until it is polled or reset.
 */
#include "vorlund-core/foundation/time/Timer.h"

namespace QZ::Vorlund::Core {

void TimeSpan::Describe(TypeBuilder<TimeSpan> type) {
    type.Field("elapsedTime", &TimeSpan::elapsedTime)
        .Field("duration", &TimeSpan::duration)
        .Field("isUnscaled", &TimeSpan::isUnscaled)
        .Shorthand("duration");
}

// A timer that begins finished does not set the trigger, so only a later tick or rewind reports
// through it.
Timer::Timer(float length, bool beginFinished) {
    duration = length;
    elapsedTime = beginFinished ? length : 0;
    isFinished = beginFinished;
}

void Timer::SetElapsedTime(float value) {
    elapsedTime = std::max(value, 0.0f);
    Settle();
}

void Timer::SetDuration(float value) {
    duration = std::max(value, 0.0f);
    Settle();
}

void Timer::Reset() {
    elapsedTime = 0;
    isFinished = isFinishedTrigger = false;
}

void Timer::Tick(float timeScale) {
    // Cleared first because Settle() leaves the flag alone when the times are equal; a tick that
    // lands exactly on the duration is thus not finished.
    isFinished = false;
    elapsedTime += FrameTime() * timeScale;
    Settle();
    isFinishedTrigger |= isFinished;
}

void Timer::Rewind(float timeScale) {
    elapsedTime -= Time::DeltaTime() * timeScale;
    isFinished = elapsedTime < 0;
    isFinishedTrigger |= isFinished;
    if (isFinished) elapsedTime = 0;
}

// Equal times keep the flag, so a timer already finished and clamped stays finished when it is
// settled again. With 3 elapsed, a duration cut to 2 finishes it at 2; raising the duration to 5
// then clears the flag.
void Timer::Settle() {
    if (elapsedTime != duration) isFinished = elapsedTime > duration;
    elapsedTime = std::min(elapsedTime, duration);
}

}  // namespace QZ::Vorlund::Core
