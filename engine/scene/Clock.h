#pragma once

namespace QZ::Vorlund::Engine {

/// The world's time, in seconds. Only the host's calls of `World::Tick` move it.
struct Clock {
    /// A longer frame counts as this long, so that a stall is not followed by a leap.
    static constexpr float LongestFrame = 0.25f;

    float timeScale = 1;
    float fixedDeltaTime = 0.02f;

    long long frame = 0;
    double time = 0;
    double unscaledTime = 0;
    /// The scaled length of this frame; during a physics step, that of the step.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    /// How far `time` is ahead of the last physics step.
    double unsteppedTime = 0;
};

/// The current world's clock, as gameplay code reads it.
namespace Time {

float Now();
float UnscaledNow();
float DeltaTime();
float UnscaledDeltaTime();
float FixedDeltaTime();
float TimeScale();
long long FrameCount();
/// Both throw `std::invalid_argument` for a negative value. A step of 0 pauses physics.
void SetTimeScale(float scale);
void SetFixedDeltaTime(float seconds);

}  // namespace Time

}  // namespace QZ::Vorlund::Engine
