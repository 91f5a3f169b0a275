/*
 * Declares the node that reports level progress, and the enum that selects what it reports. One
 * "Try Send" flow fires two outputs: success or failure first, then "Out Any Try".
 */
#pragma once

#include "engine/graph/FlowNode.h"
#include "game/Namespace.h"
#include "vorlund-core/variables/VariableClasses.h"

namespace QZ::Game {

// The first three each send one progression event. Special sends one of undefined status and then
// a design event with the name and parameters.
enum class TMLevelProgressionEvents { LevelStarted, LevelCompleted, LevelFailed, Special };

/// Reports a level's progress to the analytics service. Without internet the event is dropped.
class TelemetrySendProgressionTrackingEvent : public FlowNode {
public:
    static void Describe(TypeBuilder<TelemetrySendProgressionTrackingEvent> type);

private:
    void RegisterPorts() override;
    void TrySend(Flow flow);
    void Send();

    Input<int> _levelID;
    Input<TMLevelProgressionEvents> _eventType;
    Input<std::string> _specialEventName;
    Input<SharedList<std::string>> _specialEventParams;
    FlowOutput* _outEventSentSuccess = nullptr;
    FlowOutput* _outEventSentFailure = nullptr;
    FlowOutput* _outAnyTry = nullptr;
};

}  // namespace QZ::Game
