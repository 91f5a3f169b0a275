/*
 * Reads and sets the clock of whichever world is current, looking it up again at each call.
 */
#include "engine/scene/Clock.h"

#include "engine/scene/World.h"

namespace QZ::Vorlund::Engine {

namespace {

Clock& Current() {
    return World::Current().GetClock();
}

float NotNegative(float value) {
    // NaN fails the comparison and infinity the second test, so both throw, and the clock keeps
    // its old value.
    if (value >= 0 && std::isfinite(value)) return value;
    throw std::invalid_argument("The time scale and the physics step are numbers from 0 up");
}

}  // namespace

float Time::Now() {
    // The clock counts in double; past 131072 seconds a float can only tell times 1/64 second
    // apart.
    return static_cast<float>(Current().time);
}

float Time::UnscaledNow() {
    return static_cast<float>(Current().unscaledTime);
}

float Time::DeltaTime() {
    return Current().deltaTime;
}

float Time::UnscaledDeltaTime() {
    return Current().unscaledDeltaTime;
}

float Time::FixedDeltaTime() {
    return Current().fixedDeltaTime;
}

float Time::TimeScale() {
    return Current().timeScale;
}

long long Time::FrameCount() {
    return Current().frame;
}

void Time::SetTimeScale(float scale) {
    Current().timeScale = NotNegative(scale);
}

void Time::SetFixedDeltaTime(float seconds) {
    Current().fixedDeltaTime = NotNegative(seconds);
}

}  // namespace QZ::Vorlund::Engine
