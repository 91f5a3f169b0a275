/*
 * Sends level progress to the analytics service when a flow asks for it, and tells the graph
 * whether it was sent. TrySend checks the connection, Send maps the event type to a status, and
 * the two helpers above them build the short parameter text that special events carry. The inputs
 * other than the flow are read only when there is a connection.
 */
#include "game/nodes/services/ProgressionTracking.h"

#include "engine/device/Device.h"
#include "engine/device/Sdks.h"

namespace QZ::Game {

namespace {

// Together these bound the parameter text: three parameters of 15 characters and two colons make
// at most 47 characters.
constexpr std::size_t MaxParameters = 3;
constexpr int MaxParameterLength = 15;

/// Counts characters, not bytes, so that none is cut in two.
std::string Shortened(const std::string& text) {
    int characters = 0;
    const auto end = std::ranges::find_if(text, [&](char byte) {
        // In UTF-8, the bytes after a character's first have 10 as their top bits. "é" is C3 A9:
        // C3 is counted, A9 is not.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        // Stops at the first byte of the 16th character, which is where the copy ends. A shorter
        // text is kept whole.
        return !continuesCharacter && ++characters > MaxParameterLength;
    });
    return {text.begin(), end};
}

std::string ParameterText(const SharedList<std::string>& parameters) {
    if (!parameters || parameters->empty()) return "NoParam";
    std::string text = Shortened(parameters->front());
    // Starts at 1 because the first parameter is already in the text. The list a, b, c, d gives
    // "a:b:c".
    for (std::size_t i = 1; i < std::min(parameters->size(), MaxParameters); ++i) {
        text += ":" + Shortened((*parameters)[i]);
    }
    return text;
}

}  // namespace

void TelemetrySendProgressionTrackingEvent::Describe(
    TypeBuilder<TelemetrySendProgressionTrackingEvent> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{
        .category = "Telemetry",
        .name = "Telemetry - Send Progression Tracking Event",
        .description = "Special event name and params only needed if Special is selected."});
}

void TelemetrySendProgressionTrackingEvent::RegisterPorts() {
    _outAnyTry = AddFlowOutput("Out Any Try");
    _outEventSentFailure = AddFlowOutput("Out Event Sent Failure");
    _outEventSentSuccess = AddFlowOutput("Out Event Sent Success");
    _levelID = AddValueInput<int>("Level ID");
    _eventType = AddValueInput<TMLevelProgressionEvents>("Event Type");
    _specialEventName = AddValueInput<std::string>("Special Event Name");
    _specialEventParams = AddValueInput<SharedList<std::string>>("Special Event Params");
    AddFlowInput("Try Send", &TelemetrySendProgressionTrackingEvent::TrySend);
}

void TelemetrySendProgressionTrackingEvent::TrySend(Flow flow) {
    // Read once, so that sending and the choice of output agree. Success means that the device was
    // online when Send was called; Send itself reports nothing back.
    const bool reachable = Service<Device>().internetReachable;
    if (reachable) Send();
    (reachable ? _outEventSentSuccess : _outEventSentFailure)->Fire(flow);
    _outAnyTry->Fire(flow);
}

void TelemetrySendProgressionTrackingEvent::Send() {
    IAnalyticsSdk& analytics = *Service<Sdks>().analytics;
    const std::string level = fmt::format("Level {}", _levelID.Value());
    switch (_eventType.Value()) {
        case TMLevelProgressionEvents::LevelStarted:
            return analytics.SendProgressionEvent(ProgressionStatus::Start, level);
        case TMLevelProgressionEvents::LevelCompleted:
            return analytics.SendProgressionEvent(ProgressionStatus::Complete, level);
        case TMLevelProgressionEvents::LevelFailed:
            return analytics.SendProgressionEvent(ProgressionStatus::Fail, level);
        case TMLevelProgressionEvents::Special:
            analytics.SendProgressionEvent(ProgressionStatus::Undefined, level);
            // Level 7, name "Bonus" and parameters "sword" and "gold" give "Level
            // 7:Bonus:sword:gold". A case added after this one would need braces around this
            // block, as C++ forbids jumping past the initialization of id.
            const std::string id = fmt::format("{}:{}:{}", level, _specialEventName.Value(),
                                               ParameterText(_specialEventParams.Value()));
            analytics.SendDesignEvent(id);
            Log::Info("Sent special progression event, " + id, this);
    }
}

}  // namespace QZ::Game
