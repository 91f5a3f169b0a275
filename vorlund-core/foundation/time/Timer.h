#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// An elapsed time and the duration that it is measured against.
class TimeSpan {
public:
    static void Describe(TypeBuilder<TimeSpan> type);

    float ElapsedTime() const { return elapsedTime; }
    float Duration() const { return duration; }
    bool IsFinished() const { return isFinished; }
    /// Not finite for a duration of 0. The setters neither clamp nor finish.
    float Percentage() const { return elapsedTime / duration; }
    float InversePercentage() const { return 1 - Percentage(); }
    void SetPercentage(float value) { elapsedTime = duration * value; }
    void SetInversePercentage(float value) { SetPercentage(1 - value); }

    bool isUnscaled = false;

protected:
    float FrameTime() const { return isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }

    float elapsedTime = 0;
    float duration = 1;
    bool isFinished = false;
};

/// A timer that its owner ticks and polls. In content, a bare number is its duration.
class Timer : public TimeSpan {
public:
    Timer() = default;
    Timer(float length, bool beginFinished);

    void SetElapsedTime(float value);
    void SetDuration(float value);
    /// True once for each finishing tick.
    bool IsFinishedTrigger() { return std::exchange(isFinishedTrigger, false); }

    void Reset();
    /// Finishes only past the duration, and then again at every tick until it is reset.
    void Tick(float timeScale = 1);
    void Rewind(float timeScale = 1);

private:
    void Settle();

    bool isFinishedTrigger = false;
};

}  // namespace QZ::Vorlund::Core
