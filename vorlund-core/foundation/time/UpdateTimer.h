/*
 * Declares a timer whose place, direction and pause are separate: Reset() sets the place and
 * clears the direction, a begin method sets the direction, and Pause() holds whatever is there.
 * Listeners receive the timer itself, so they can read or restart it.
 */
#pragma once

#include "vorlund-core/foundation/time/Timer.h"

namespace QZ::Vorlund::Core {

/// A timer that runs either way, can be paused, and calls back. Its owner updates it each frame.
class UpdateTimer : public TimeSpan {
public:
    static void Describe(TypeBuilder<UpdateTimer> type);

    UpdateTimer() = default;
    // A lone number converts to bool: UpdateTimer(5.0f) keeps the default duration of 1 and starts
    // at 1. No listener is assigned yet, so OnReset goes unheard.
    explicit UpdateTimer(bool startFromDuration) { Reset(startFromDuration); }
    UpdateTimer(float length, bool startFromDuration) { Reset(length, startFromDuration); }

    bool IsActive() const { return isActive; }
    bool IsPaused() const { return isPaused; }
    bool IsBackward() const { return isBackward; }
    bool IsForward() const { return isForward; }
    float TimeScale() const { return timeScale; }
    /// Counts the frame time that the world's time scale does not touch.
    bool IsUnscaled() const { return isUnscaled; }
    void SetIsUnscaled(bool value) { isUnscaled = value; }
    void SetElapsedTime(float value);
    void SetDuration(float value);

    // Starts from where elapsedTime stands, not from 0, so a timer left at its end needs a reset
    // first.
    void BeginForward() { Begin(false, elapsedTime >= duration); }
    void BeginBackward() { Begin(true, elapsedTime <= 0); }
    void ResetAndBegin(bool backward);
    void Pause();
    void Continue();
    void Update();
    void Reset(bool elapsedTimeToDuration) { Reset(duration, elapsedTimeToDuration); }
    void Reset(float length, bool elapsedTimeToDuration) {
        // Both branches are floats, which selects the overload below; a bool here would make this
        // one call itself.
        Reset(length, elapsedTimeToDuration ? length : 0.0f);
    }
    void Reset(float length, float elapsed);

    using Callback = Listener<UpdateTimer&>;
    Callback OnBackwardFinished, OnForwardFinished, OnPaused, OnUnpaused, OnReset;

private:
    void Begin(bool backward, bool atEnd);
    void Finish(const Callback& callback);
    void Call(Callback callback);

    bool isActive = false;
    // Independent of isActive: a pause lasts through Reset() and a new begin until Continue().
    bool isPaused = false;
    bool isBackward = false;
    // Reset() clears both directions, and Begin() sets exactly one.
    bool isForward = false;
    float timeScale = 1;
};

}  // namespace QZ::Vorlund::Core
