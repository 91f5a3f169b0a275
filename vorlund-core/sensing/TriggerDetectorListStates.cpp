/*
 * The states here look their list up by key in the blackboard of the actor they were entered for,
 * so one state component works with whichever list that actor holds.
 */
#include "vorlund-core/sensing/TriggerDetectorListStates.h"

namespace QZ::Vorlund::Core {

void StartTriggerDetectorListOnEnterState::Describe(
    TypeBuilder<StartTriggerDetectorListOnEnterState> type) {
    type.Base<MonoStateComponent>().Field("_detectorListCVK",
                                          &StartTriggerDetectorListOnEnterState::_detectorListCVK);
}

void StartTriggerDetectorListOnEnterState::OnEnter() {
    Bind(_detectorListCVK)->Value()->BeginIfNot();
}

void StopTriggerDetectorListOnExitState::Describe(
    TypeBuilder<StopTriggerDetectorListOnExitState> type) {
    type.Base<MonoStateComponent>().Field("_detectorListCVK",
                                          &StopTriggerDetectorListOnExitState::_detectorListCVK);
}

void StopTriggerDetectorListOnExitState::OnExit() {
    // Looking the key up this late still works, because the state keeps the blackboard that it
    // found at its entry until the next one.
    Bind(_detectorListCVK)->Value()->StopIfNot();
}

void ActivationTriggerDetectorListState::Describe(
    TypeBuilder<ActivationTriggerDetectorListState> type) {
    type.Base<MonoStateComponent>().Field(
        "_triggerDetectorListCVK", &ActivationTriggerDetectorListState::_triggerDetectorListCVK);
}

void ActivationTriggerDetectorListState::OnEnter() {
    // Kept from the entry, so that the exit goes through the same variable without a second
    // lookup.
    _triggerDetectorList = Bind(_triggerDetectorListCVK);
    _triggerDetectorList->Value()->BeginIfNot();
}

void ActivationTriggerDetectorListState::OnExit() {
    _triggerDetectorList->Value()->StopIfNot();
}

}  // namespace QZ::Vorlund::Core
