/*
 * Checks the nodes, actions and conditions that work with event signals and delegations. The
 * signals and the Join delegation are content assets, so a raise in one place reaches listeners
 * elsewhere, and two graphs can take part in the same delegation. Listeners answer inside the
 * raise, before the raising node fires its own output, and the expected trails depend on that.
 */
#include "vorlund-core/foundation/signals/EventDelegationContainer.h"
#include "vorlund-core/foundation/signals/SignalContainers.h"
#include "vorlund-weave/tests/support/NodeTest.h"

namespace QZ::Vorlund::Weave {

namespace {

class SignalNodesTest : public NodeTest {
protected:
    SignalNodesTest() {
        // The "each" entry makes one signal for each name listed. Graphs and tests reach the
        // assets as "@s/" followed by the name.
        AddContent("s/s.json", R"([{"type": "EventSignalContainer", "each": ["Go", "Other"]},
            {"type": "UIPanelEventSignalContainer", "name": "Panel"}, {"type": "UIPanelKey", "name": "Shop"},
            {"type": "EventDelegationContainer", "name": "Join"}])");
    }
};

TEST_F(SignalNodesTest, ListenersRunInsideTheRaiseAndOnlyWhileTheirGraphDoes) {
    const GraphRig graph({R"([
        {"id": "on", "node": "EventSignalListenerNode", "_eventSignal": "$Signal", "Invoked": {"node": "Mark", "Text": 1}},
        {"node": "EventSignalListenerNode", "_eventSignal": "@s/Go", "Invoked": "panel"},
        {"id": "panel", "node": "RaiseUIPanelEventSignalNode", "_eventSignal": "@s/Panel", "Arg1": "@s/Shop"},
        {"id": "heard", "node": "UIPanelEventSignalListenerNode", "_eventSignal": "@s/Panel",
         "Invoked": {"node": "Mark", "Text": "<heard.Arg1"}},
        {"id": "go", "node": "RaiseEventSignalNode", "_eventSignal": "@s/Go", "Out": {"node": "Mark", "Text": "out"}}])",
                          R"({"Signal": "@s/Go"})"});
    graph.Restart();
    graph.Send("go");
    // Go's first listener marks 1, and its second raises Panel, whose listener marks the argument
    // Shop. This nested raise is finished before Go's own raise returns and "out" is marked.
    EXPECT_EQ(TakeTrail(), "1 Shop out");
    EXPECT_EQ(graph.Node("on").Title(), "On $Signal Raised");
    EXPECT_EQ(graph.Node("go").Title(), "Raise Go");

    // The variable points elsewhere by the time the graph stops, so the listener has to leave Go,
    // the signal it joined. If it went by the variable, the next raise would still mark 1.
    graph.Variable("Signal")->SetValue(Any(Content<DataAsset>("@s/Other")));
    graph.owner->StopGraph();
    // A node of a stopped graph still runs when sent to; just the listeners are silent.
    graph.Send("go");
    EXPECT_EQ(TakeTrail(), "out");
}

TEST_F(SignalNodesTest, ALoopThroughSignalsIsCutOffOnce) {
    // The listener raises its own signal twice. If the cut ended just the innermost raise, the
    // second branch at each level would go on: three levels alone make 2 * 2 * 2 = 8 raises. One
    // error means that the whole loop was given up.
    const GraphRig graph({R"([
        {"node": "EventSignalListenerNode", "_eventSignal": "@s/Go", "Invoked": ["go", "go"]},
        {"id": "go", "node": "RaiseEventSignalNode", "_eventSignal": "@s/Go"}])"});
    Content<EventSignalContainer<>>("@s/Go")->Raise();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("without end")));
}

// The participant's input reads Done, which each test declares for itself: with true its report
// completes its part, with false the delegation goes on waiting for it.
constexpr const char* DelegationGraph = R"([
    {"id": "start", "node": "StartDelegationNode", "_eventDelegation": "@s/Join", "Out": {"node": "Mark", "Text": "started"}},
    {"id": "cancel", "node": "CancelDelegationNode", "_eventDelegation": "@s/Join", "Out": {"node": "Mark", "Text": "out"}},
    {"node": "DelegationCompletedListenerNode", "_eventDelegation": "@s/Join", "Invoked": {"node": "Mark", "Text": "all-done"}},
    {"node": "DelegationCancelledListenerNode", "_eventDelegation": "@s/Join", "Invoked": {"node": "Mark", "Text": "all-off"}},
    {"id": "part", "node": "EventDelegatorNode", "_eventDelegation": "@s/Join", "Delegation Input": "$Done",
     "Out Begin": {"node": "Mark", "Text": "begin"}, "Out Complete": {"node": "Mark", "Text": "done"},
     "Out Cancelled": {"node": "Mark", "Text": "off"}, "Out Updated": {"node": "Mark", "Text": "updated"}}])";

TEST_F(SignalNodesTest, AParticipantHoldsADelegationBackWhileItIsRegisteredAndRunning) {
    const GraphRig graph({DelegationGraph, R"({"Done": true})"});
    // Takes the trail right after sending, so an expected text covers just the inputs of its own
    // call.
    const auto trailOf = [&](std::initializer_list<const char*> inputs) {
        for (const char* input : inputs) graph.Send(input);
        return TakeTrail();
    };
    // With no participant registered the delegation completes at once, inside the start and before
    // "started".
    EXPECT_EQ(trailOf({"part.Unregister", "part.Update Delegation", "start"}),
              "updated all-done started");
    // Registering twice gives one "begin", and the missing "all-done" shows that the participant
    // now holds the delegation back.
    EXPECT_EQ(trailOf({"part.Register", "part.Register", "start"}), "begin started");
    // The participant's own "done" comes first, then the completion of the whole, and "updated"
    // when the report returns.
    EXPECT_EQ(trailOf({"part.Update Delegation"}), "done all-done updated");

    graph.owner->StopGraph();
    // The listeners are stopped along with the participant, so "started" stands alone.
    EXPECT_EQ(trailOf({"start"}), "started");
    graph.owner->StartGraph();
    // The participant is back after the restart without a new Register, and it hears of the
    // cancelling before the listener for the whole does.
    EXPECT_EQ(trailOf({"start", "cancel"}), "begin started off all-off out");
    EXPECT_EQ(trailOf({"part.Unregister", "start"}), "all-done started");
}

TEST_F(SignalNodesTest, ANodeThatJoinedByReportingCanStillRegisterAndLeave) {
    const GraphRig holder({DelegationGraph, R"({"Done": false})"});
    const GraphRig guest({DelegationGraph, R"({"Done": false})"});
    holder.Send("part.Register");
    holder.Send("start");
    // Reporting with Done false makes the guest a participant that is not finished. The Register
    // after it must not leave a second entry that the stop would miss.
    guest.Send("part.Update Delegation");
    guest.Send("part.Register");
    guest.owner->StopGraph();
    holder.Variable("Done")->SetValue(Any(true));
    holder.Send("part.Update Delegation");
    // Holder has completed its part, so a trace of the guest left in Join would keep the
    // delegation waiting.
    EXPECT_FALSE(Content<EventDelegationContainer<>>("@s/Join")->IsDelegating());
}

TEST_F(SignalNodesTest, ANodeThatOnlyReportedLeavesTheDelegationWhenItsGraphStops) {
    const GraphRig holder({DelegationGraph, R"({"Done": false})"});
    const GraphRig guest({DelegationGraph, R"({"Done": false})"});
    holder.Send("part.Register");
    holder.Send("start");
    guest.Send("part.Update Delegation");
    // The guest was not registered, so its stop has to undo a membership that came from the report
    // alone.
    guest.owner->StopGraph();
    holder.Variable("Done")->SetValue(Any(true));
    holder.Send("part.Update Delegation");
    EXPECT_FALSE(Content<EventDelegationContainer<>>("@s/Join")->IsDelegating());
}

TEST_F(SignalNodesTest, ConditionsLatchWhatActionsDoUntilTheyAreEnabledAnew) {
    const GraphRig graph({R"([
        {"id": "act", "node": "RunAction", "task": {"type": "RaiseEventSignalAction", "_eventSignal": "$Go"},
         "Success": {"node": "RunAction", "Success": "ask",
                     "task": {"type": "StartEventDelegationAction", "_eventDelegation": "@s/Join"}}},
        {"id": "ask", "node": "Sequence", "Out": [
            {"node": "Mark", "Text": {"node": "CheckCondition",
             "task": {"type": "EventSignalCondition", "_eventSignal": "$Go"}}},
            {"node": "Mark", "Text": {"node": "CheckCondition",
             "task": {"type": "EventDelegationCompleteCondition", "_eventDelegation": "@s/Join"}}},
            {"node": "Mark", "Text": {"id": "off", "node": "CheckCondition",
             "task": {"type": "EventDelegationCancelledCondition", "_eventDelegation": "@s/Join"}}}]}])",
                          R"({"Go": "@s/Go"})"});
    // Raises Go, then starts Join, which completes at once for want of participants. The
    // conditions are asked after both events, so they must have been listening and kept what they
    // heard.
    graph.Send("act");
    EXPECT_EQ(TakeTrail(), "true true false");
    // Restarting enables the conditions anew and clears what they kept; nothing is raised before
    // they are asked again.
    graph.Restart();
    graph.Send("ask");
    EXPECT_EQ(TakeTrail(), "false false false");
    // The title of a task node comes from its task, with a variable shown by its name and an asset
    // by its own.
    EXPECT_EQ(graph.Node("act").Title(), "Raise $Go");
    EXPECT_EQ(graph.Node("off").Title(), "Cancelled Join");
}

}  // namespace

}  // namespace QZ::Vorlund::Weave
