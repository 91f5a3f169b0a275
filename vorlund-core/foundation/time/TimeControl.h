#pragma once

#include "engine/inject/DiContainer.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

class ITimeControl {
public:
    virtual ~ITimeControl() = default;
    virtual void SetTimeScale(float timeScale) = 0;
};

/// Scales time and the physics step from what they were when its scene started, and puts them back.
class TimeControl : public Tracked, public ITimeControl, public IInitializable, public IDisposable {
public:
    void SetTimeScale(float timeScale) override {
        Time::SetTimeScale(_defaultTimeScale * timeScale);
        Time::SetFixedDeltaTime(_defaultFixedDeltaTime * timeScale);
    }
    void Initialize() override {
        _defaultTimeScale = Time::TimeScale();
        _defaultFixedDeltaTime = Time::FixedDeltaTime();
        Log::Info("Time Control Initialized");
    }
    void Dispose() override { SetTimeScale(1); }

private:
    float _defaultTimeScale = 0;
    float _defaultFixedDeltaTime = 0;
};

}  // namespace QZ::Vorlund::Core
