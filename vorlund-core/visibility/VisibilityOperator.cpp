/*
 * Runs a fade as a small state machine. Show and Hide only choose a state and wake the operator;
 * Update then moves the elapsed time of the side in use, and Output turns that time into a value
 * through the side's curve. The fade ends when the value equals its target exactly, so the
 * clamping of time and the exact interpolation belong together.
 */
#include "vorlund-core/visibility/VisibilityOperator.h"

namespace QZ::Vorlund::Core {

namespace {

constexpr int CurveSearchSteps = 256;

}  // namespace

void VisibilityOperator::Describe(TypeBuilder<VisibilityOperator> type) {
    type.Implements<IVisibilityOperator>()
        .Field("isUnscaledTime", &VisibilityOperator::isUnscaledTime)
        .Field("visibleAtStart", &VisibilityOperator::visibleAtStart)
        .Field("useDataSettings", &VisibilityOperator::useDataSettings)
        .Field("operatorSettings", &VisibilityOperator::operatorSettings)
        .Field("onActiveStatusChanged", &VisibilityOperator::onActiveStatusChanged)
        .Field("visibilityEvents", &VisibilityOperator::visibilityEvents);
    DescribeIn(type);
}

void VisibilityOperator::Begin() {
    // Copies only the fade's part of the settings, and does so first because SetVisible and
    // SetHidden read the durations, curves and values.
    if (useDataSettings && operatorSettings) VisibilityFade::operator=(*operatorSettings);
    if (visibleAtStart) {
        SetVisible();
        visibilityEvents->onBeginVisible.Invoke();
    } else {
        SetHidden();
        visibilityEvents->onBeginHidden.Invoke();
    }
}

void VisibilityOperator::ToggleVisibility() {
    IsCompletelyHidden() || IsDisappearing() ? Show() : Hide();
}

void VisibilityOperator::Show() {
    if (IsCompletelyVisible() || IsAppearing()) return;
    // Turning back midway keeps the hide curve and its elapsed time. A hide interrupted after 0.2
    // seconds therefore takes 0.2 seconds to return, without a jump in the output.
    state = state == State::Hiding ? State::RevertingHiding : State::Appearing;
    // Clears the other side, so that the next hide starts at the beginning of its curve.
    if (state == State::Appearing) elapsedHideTime = 0;
    visibilityEvents->onStartAppearing.Invoke();
    Run();
}

void VisibilityOperator::Hide() {
    if (IsCompletelyHidden() || IsDisappearing()) return;
    state = state == State::Appearing ? State::RevertingAppear : State::Hiding;
    if (state == State::Hiding) elapsedShowTime = 0;
    visibilityEvents->onStartHiding.Invoke();
    Run();
}

// The full event fires before Output, so a listener that asks for the percentage there still gets
// the previous value.
void VisibilityOperator::SetVisible() {
    state = State::Visible;
    elapsedShowTime = showDuration;
    elapsedHideTime = 0;
    visibilityEvents->onFullVisible.Invoke();
    Output();
}

void VisibilityOperator::SetHidden() {
    state = State::Hidden;
    elapsedShowTime = 0;
    elapsedHideTime = hideDuration;
    visibilityEvents->onFullHidden.Invoke();
    Output();
}

void VisibilityOperator::CompleteCurrent() {
    // The state stays as it is, so a forward fade reports its full event from the next Update.
    SideElapsed() = SideDuration();
    Output();
}

bool VisibilityOperator::Update() {
    if (!isActive) return false;
    if (isStopped) {
        SetActive(false);
        return false;
    }
    // The end takes several updates: one reaches the target and returns true, the next marks the
    // operator stopped, and the one after makes it inactive.
    if (IsDone()) {
        isStopped = true;
        return false;
    }

    const float seconds = isUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Clamping makes the last step land on the end: 0.45 plus 0.1 on a side of 0.5 gives 0.5,
    // hence position 1, and the comparisons below can use `==`.
    SideElapsed() = Clamp(SideElapsed() + (IsReverting() ? -seconds : seconds), 0, SideDuration());
    Output();
    // A fade that has not yet left its starting value, as in a paused frame, is not over.
    if (visibilityPercentage == hiddenValue && (IsDisappearing() || hiddenValue == visibleValue)) {
        state = State::Hidden;
        visibilityEvents->onFullHidden.Invoke();
    } else if (visibilityPercentage == visibleValue && IsAppearing()) {
        state = State::Visible;
        visibilityEvents->onFullVisible.Invoke();
    }
    return true;
}

bool VisibilityOperator::IsAppearing() const {
    return state == State::Appearing || state == State::RevertingHiding;
}

bool VisibilityOperator::IsDisappearing() const {
    return state == State::Hiding || state == State::RevertingAppear;
}

// Direction and side differ here: RevertingAppear heads for hidden but stays on the show side,
// with its time running down.
bool VisibilityOperator::IsReverting() const {
    return state == State::RevertingAppear || state == State::RevertingHiding;
}

bool VisibilityOperator::IsOnShowSide() const {
    return state == State::Visible || state == State::Appearing || state == State::RevertingAppear;
}

void VisibilityOperator::SetVisibilityPercentage(float value) {
    // The sign tells whether the side's values rise or fall, so one loop serves both. With values
    // 0 and 1, a linear show curve and a side of 2 seconds, asking for 0.5 stops at position 0.5,
    // or 1 second.
    const float direction =
        IsOnShowSide() ? visibleValue - hiddenValue : hiddenValue - visibleValue;
    float position = 0;
    while (position < 1 && (value - SideValue(position)) * direction > 0) {
        position += 1.0f / CurveSearchSteps;
    }
    SideElapsed() = position * SideDuration();
    Output();
}

void VisibilityOperator::SetElapsedShowTime(float seconds) {
    // Stored unclamped; an Update that advances this side brings it back into range.
    elapsedShowTime = seconds;
    if (IsOnShowSide()) Output();
}

void VisibilityOperator::SetElapsedHideTime(float seconds) {
    elapsedHideTime = seconds;
    if (!IsOnShowSide()) Output();
}

float VisibilityOperator::SideValue(float position) const {
    // Unlike `Lerp`, `std::lerp` is exact at both ends, and a fade ends only there.
    if (IsOnShowSide())
        return std::lerp(hiddenValue, visibleValue, Clamp01(showCurve->Evaluate(position)));
    // The hide curve also measures progress from 0 to 1: at 0.25, with values 0 and 1, the output
    // is 0.75.
    return std::lerp(visibleValue, hiddenValue, Clamp01(hideCurve->Evaluate(position)));
}

// A side without a duration might be expected to divide by it. Its output would be no number, and
// its fade would never reach an end, so such a side is taken as already at its end.
void VisibilityOperator::Output() {
    // A reverting fade ends at the start of its curve, any other at the curve's end.
    const float instant = IsReverting() ? 0 : 1;
    visibilityPercentage = SideValue(SideDuration() > 0 ? SideElapsed() / SideDuration() : instant);
    visibilityEvents->onOutputChanged.Invoke(visibilityPercentage);
}

void VisibilityOperator::Run() {
    SetActive(true);
    isStopped = false;
}

void VisibilityOperator::SetActive(bool active) {
    // Repeated calls with the same value raise no event.
    if (std::exchange(isActive, active) != active) onActiveStatusChanged.Invoke(active);
}

}  // namespace QZ::Vorlund::Core
