/*
 * Runs two states on a Timer that a Tick advances at each update. TimerState starts its wait again
 * at each entry, while the other state keeps its elapsed time from one entry to the next.
 */
#include "game/characters/values/TimedStates.h"

namespace QZ::Game {

void TimerState::Describe(TypeBuilder<TimerState> type) {
    type.Base<MonoStateComponent>().Field("_duration", &TimerState::_duration);
}

void TimerState::OnEnter() {
    // The duration is loaded before the reset, so that a second entry waits the full time again.
    _timer.SetDuration(_duration);
    _timer.Reset();
    OnUpdate(&TimerState::Tick);
}

void TimerState::Tick() {
    _timer.Tick();
    if (_timer.IsFinished()) Finish();
}

void AfterCountdownAddFloatMockState::Describe(TypeBuilder<AfterCountdownAddFloatMockState> type) {
    type.Base<MonoStateComponent>()
        .Field("_modValueCVK", &AfterCountdownAddFloatMockState::_modValueCVK)
        .Field("_addedValue", &AfterCountdownAddFloatMockState::_addedValue)
        .Field("_timer", &AfterCountdownAddFloatMockState::_timer);
}

void AfterCountdownAddFloatMockState::OnEnter() {
    _modValue = Bind(_modValueCVK);
    OnUpdate(&AfterCountdownAddFloatMockState::Tick);
}

void AfterCountdownAddFloatMockState::Tick() {
    // Nothing here resets the timer, so this guard keeps the addition from being repeated at every
    // later update or entry.
    if (_timer.IsFinished()) return;
    _timer.Tick();
    // Adds to the value as it stands now, not as it was at entry: 10 with an added 5 becomes 15.
    if (_timer.IsFinished()) _modValue->SetValue(_modValue->Value() + _addedValue);
}

}  // namespace QZ::Game
