/*
 * Runs a clock from 0 up to dynamicDuration and maps it through the curve of the current
 * direction. Initialize() comes first: it copies the starting values into the running state. A
 * change of direction then opens a run, which Update() carries to its end.
 */
#include "vorlund-core/foundation/time/ProgressFlow.h"

namespace QZ::Vorlund::Core {

void ProgressFlow::Describe(TypeBuilder<ProgressFlow> type) {
    type.Field("advancingCurve", &ProgressFlow::advancingCurve)
        .Field("hinderingCurve", &ProgressFlow::hinderingCurve)
        .Field("duration", &ProgressFlow::duration)
        .Field("fromFloat", &ProgressFlow::fromFloat)
        .Field("toFloat", &ProgressFlow::toFloat)
        .Field("startingElapsedTime", &ProgressFlow::startingElapsedTime)
        .Field("startingState", &ProgressFlow::startingState)
        .Field("startingType", &ProgressFlow::startingType);
}

void ProgressFlow::Initialize() {
    dynamicDuration = duration;
    elapsedTime = startingElapsedTime = Clamp(startingElapsedTime, 0, duration);
    state = startingState;
    type = startingType;
    isEmpty = elapsedTime == 0 && duration != 0;
    isFull = elapsedTime == duration && duration != 0;
    // elapsedTime counts from the start of a run, so 0 means empty when advancing but full when
    // hindering.
    if (!Advances()) std::swap(isEmpty, isFull);
    isFinished = true;
}

void ProgressFlow::Update() {
    if (isFinished || state == ProgressFlowState::Stopped) return;
    elapsedTime += Time::DeltaTime();
    (Advances() ? isEmpty : isFull) = false;
    // Landing exactly on the end does not finish the run; only going past it does.
    if (elapsedTime <= dynamicDuration) return;
    elapsedTime = dynamicDuration;
    isFinished = true;
    (Advances() ? isFull : isEmpty) = true;
}

float ProgressFlow::GetValue() const {
    const float t = elapsedTime / dynamicDuration;
    return Advances() ? Lerp(fromFloat, toFloat, advancingCurve.Evaluate(t))
                      : Lerp(toFloat, fromFloat, hinderingCurve.Evaluate(t));
}

void ProgressFlow::TurnTo(ProgressFlowType direction, bool fromTheEnd) {
    // Asking for the present direction changes nothing, so a caller may repeat the request every
    // frame.
    if (std::exchange(type, direction) == direction) return;
    // Turned after 0.2 of 0.5, the new run lasts 0.2; from an end it lasts the whole duration. At
    // an elapsedTime of 0 the last length is kept, so a second turn before any update does not
    // give a run of length 0.
    if (fromTheEnd || elapsedTime != 0) dynamicDuration = fromTheEnd ? duration : elapsedTime;
    elapsedTime = 0;
    isFinished = false;
}

}  // namespace QZ::Vorlund::Core
