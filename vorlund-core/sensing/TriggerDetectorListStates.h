/*
 * State components that tie the running of a trigger detector list to the entry and exit of a
 * state. Starting and stopping also come as separate states, so that a list can run on across
 * several states.
 */
#pragma once

#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {

/// Starts the list, and leaves it running.
class StartTriggerDetectorListOnEnterState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<StartTriggerDetectorListOnEnterState> type);

protected:
    void OnEnter() override;

private:
    Ref<TriggerDetectorListCVK> _detectorListCVK;
};

// Does nothing on entry, so the list must have been started elsewhere.
class StopTriggerDetectorListOnExitState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<StopTriggerDetectorListOnExitState> type);

protected:
    void OnExit() override;

private:
    Ref<TriggerDetectorListCVK> _detectorListCVK;
};

/// Runs the list for as long as the state is entered.
class ActivationTriggerDetectorListState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ActivationTriggerDetectorListState> type);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    Ref<TriggerDetectorListCVK> _triggerDetectorListCVK;
    // Bound on entry for the exit to use.
    Var<Ref<TriggerDetectorList>> _triggerDetectorList;
};

}  // namespace QZ::Vorlund::Core
