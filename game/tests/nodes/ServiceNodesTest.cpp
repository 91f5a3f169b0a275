/*
 * Checks the graph nodes that talk to the analytics and social services, with one fake standing in
 * for both. The fixture puts the fake into the Sdks service, a test sends input to a node, and the
 * fake writes down what reached it. Callbacks are stored instead of answered, so a test decides
 * when, and with what result, an outside service replies. Marks left by the nodes' outputs show
 * which way control went on.
 */
#include "engine/device/Device.h"
#include "engine/device/Sdks.h"
#include "game/tests/nodes/GameNodeTest.h"

namespace QZ::Game {

namespace {

/// Both outside services, which note each call.
struct FakeKits : IAnalyticsSdk, ISocialSdk {
    void Initialize() override { calls += "analytics;"; }
    void RequestTrackingAuthorization(const Ref<ITrackingPermissionListener>& asker) override {
        // The asker is kept unanswered, which lets a test see that nothing starts before the
        // reply.
        listener = asker;
    }
    void SendProgressionEvent(ProgressionStatus status, const std::string& name) override {
        // Indexed by the number of the status, so the order here must match that of
        // ProgressionStatus.
        constexpr const char* Statuses[] = {"undefined", "start", "complete", "fail"};
        calls += fmt::format("{} {};", Statuses[static_cast<int>(status)], name);
    }
    void SendDesignEvent(const std::string& id) override { calls += id + ";"; }

    bool IsInitialized() const override { return socialReady; }
    // Does not call `done`; a test sets socialReady first and then calls socialDone itself.
    void Initialize(const Listener<>& done) override { socialDone = done; }
    void ActivateApp() override { calls += "activate;"; }

    std::string calls;
    Ref<ITrackingPermissionListener> listener;
    Listener<> socialDone;
    bool socialReady = false;
};

class ServiceNodesTest : public GameNodeTest {
protected:
    ServiceNodesTest() {
        // Both services share one object, so their calls land in one string in the order they
        // came. The member initializer of `kits` has already run when this body starts.
        Service<Sdks>().analytics = kits;
        Service<Sdks>().social = kits;
    }
    // Empties the record as it reads it, so each check sees just the calls since the last one.
    std::string TakeCalls() { return std::exchange(kits->calls, {}); }
    // `ports` is pasted straight after "Event Type":, so it must begin with that port's value and
    // may go on with further ports.
    static void SendEvent(const std::string& ports) {
        GraphRig(
            {R"([{"id": "n", "node": "TelemetrySendProgressionTrackingEvent", "Level ID": 4, "Special Event Name": "Boss",
            "Out Any Try": {"node": "Mark", "Text": "any"}, "Out Event Sent Failure": {"node": "Mark", "Text": "failed"},
            "Out Event Sent Success": {"node": "Mark", "Text": "sent"}, "Event Type": )" +
             ports + "}]"})
            .Send("n");
    }

    Shared<FakeKits> kits = MakeShared<FakeKits>();
};

TEST_F(ServiceNodesTest, ProgressionEventsHaveTheirNamesAndNeedTheInternet) {
    // The last case has four parameters: the first is cut from 16 characters to 15, counting ö as
    // one though it takes two bytes in UTF-8, the repeated x stays, and the fourth is dropped. An
    // empty list gives NoParam, just as an unset port does.
    const std::pair<std::string, std::string> cases[] = {
        {R"("LevelStarted")", "start Level 4;"},
        {R"("LevelCompleted")", "complete Level 4;"},
        {R"("LevelFailed")", "fail Level 4;"},
        {R"("Special")", "undefined Level 4;Level 4:Boss:NoParam;"},
        {R"("Special", "Special Event Params": [])", "undefined Level 4;Level 4:Boss:NoParam;"},
        {R"("Special", "Special Event Params": ["abcdefghijklmnöp", "x", "x", "z"])",
         "undefined Level 4;Level 4:Boss:abcdefghijklmnö:x:x;"}};
    for (const auto& [ports, calls] : cases) {
        SendEvent(ports);
        EXPECT_EQ(TakeCalls(), calls);
        EXPECT_EQ(TakeTrail(), "sent any");
    }
    // Without a connection the kit must not be called at all, and the failure output fires before
    // the common one.
    Service<Device>().internetReachable = false;
    SendEvent(R"("LevelStarted")");
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(TakeTrail(), "failed any");
}

TEST_F(ServiceNodesTest, OnlyAnIPhoneAsksBeforeTheAnalyticsStart) {
    const GraphRig graph(
        {R"([{"id": "n", "node": "InitializeTelemetryNode", "ATT Listener": "$Listener"}])",
         R"({"Listener": {"type": "TelemetryATTListener"}})", R"({"Listener": "#listener"})",
         R"({"name": "Services", "components": [{"type": "TelemetryATTListener", "id": "listener"}]})"});
    graph.Send("n");
    EXPECT_EQ(TakeCalls(), "analytics;");

    Service<Device>().platform = RuntimePlatform::IPhone;
    graph.Send("n");
    // Nothing has started yet, because on this platform the node waits for the listener's answer.
    // A denial still starts the analytics.
    EXPECT_EQ(TakeCalls(), "");
    kits->listener->OnTrackingDenied();
    EXPECT_EQ(TakeCalls(), "analytics;");
    EXPECT_THAT(TakeInfos(), ElementsAre("Denied"));
}

TEST_F(ServiceNodesTest, TheAppIsActivatedOnceTheSocialKitIsReady) {
    const GraphRig graph({R"([{"id": "n", "node": "InitializeSocialNode"}])"});
    graph.Send("n");
    // The callback arrives while IsInitialized is still false, which counts as a failure and
    // activates nothing.
    kits->socialDone();
    EXPECT_THAT(TakeInfos(), ElementsAre("Failed to Initialize the Social SDK"));
    kits->socialReady = true;
    kits->socialDone();
    // The kit is ready by now, so this send activates the app without waiting for a callback: one
    // activation from the line above, one from here.
    graph.Send("n");
    EXPECT_EQ(TakeCalls(), "activate;activate;");
}

}  // namespace

}  // namespace QZ::Game
