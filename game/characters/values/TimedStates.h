#pragma once

#include "game/Namespace.h"
#include "vorlund-core/foundation/time/Timer.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Finishes a while after each entry.
class TimerState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<TimerState> type);

private:
    void OnEnter() override;
    void Tick();

    float _duration = 0;
    Timer _timer;
};

/// Adds to a float once in its life, when it has been entered for long enough in all.
class AfterCountdownAddFloatMockState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<AfterCountdownAddFloatMockState> type);

private:
    void OnEnter() override;
    void Tick();

    Ref<floatCVK> _modValueCVK;
    float _addedValue = 0;
    Timer _timer;
    Var<float> _modValue;
};

}  // namespace QZ::Game
