/*
 * Exercises the activation state machine with a door whose evaluations answer as the test tells
 * them. Activate and Deactivate start a change, the evaluation hooks decide when it may complete,
 * and a request in the opposite direction turns it into a cancellation with an evaluation of its
 * own. What cannot complete at once is asked again as frames pass. The door writes its hooks into
 * a story as they run, and the tests compare that story and the state flags.
 */
#include "vorlund-core/behaviours/ComponentState.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

/// Completes and cancels only when it is let.
struct Door : ComponentState {
    void OnStartActivate() override { story += "opening "; }
    void OnActivate() override { story += "open "; }
    void OnCancelActivate() override { story += "unopened "; }
    void OnStartDeactivate() override { story += "closing "; }
    void OnDeactivate() override { story += "closed "; }
    void OnCancelDeactivate() override { story += "unclosed "; }
    // One flag answers for both directions, so a test lets opening and closing complete together;
    // cancels does the same for the two cancellations.
    bool OnEvaluateActivate() override { return completes; }
    bool OnEvaluateDeactivate() override { return completes; }
    bool OnEvaluateCancelActivate() override { return cancels; }
    bool OnEvaluateCancelDeactivate() override { return cancels; }

    std::string story;
    bool completes = false, cancels = false;
};

/// Turns back as soon as it starts to open, once.
struct HesitantDoor : Door {
    void OnStartActivate() override {
        Door::OnStartActivate();
        // The flag is cleared before Deactivate runs, so a later opening would go through. The
        // call happens inside Activate, which gets control back after the direction has already
        // changed.
        if (std::exchange(hesitates, false)) Deactivate();
    }
    bool hesitates = true;
};

using ComponentStateTest = CoreTest;

TEST_F(ComponentStateTest, ChangesAndCancellationsWaitForTheirEvaluations) {
    // A and D are the requests; ! lets changes complete, and ? cancellations; a dot is a frame.
    const struct {
        std::string_view script, story;
        bool activated, deactivated;
    } cases[] = {{"!AD", "opening open heard closing closed ", false, true},
                 {"A..!..", "opening open heard ", true, false},
                 {"AD!.D?..", "opening unopened ", false, true},
                 {"AD.A!?..", "opening opening open heard ", true, false},
                 {"DA.?..", "closing unclosed ", true, false},
                 {"?D!A..", "closing unclosed opening open heard ", true, false},
                 {"?DA.", "closing unclosed opening ", false, false}};
    // A cancellation that has to wait ends in the opposite full state without that side's hooks:
    // DA.?.. goes from closing to unclosed and counts as activated, with no opening. One that
    // completes at once lets the new request run as a change of its own: ?D!A.. adds opening and
    // open. Asking to open again while cancelling drops the cancellation, so AD.A!?.. tells
    // opening twice and the late ? has no effect.
    for (const auto& [script, story, activated, deactivated] : cases) {
        SCOPED_TRACE(std::string(script));
        // A new door for each script, because the story and the two flags would carry over.
        const auto door = CreateGameObject("Door")->AddComponent<Door>();
        door->Initialize({});
        // The event is raised after OnActivate, so "heard" follows "open" in the story. A
        // cancelled closing ends activated without raising it.
        door->onActivated.Add([door] { door->story += "heard "; });
        for (const char step : script) {
            if (step == 'A') door->Activate();
            if (step == 'D') door->Deactivate();
            if (step == '.') Step();
            // The flags are switched on and stay on, so a mark holds for the rest of its script.
            door->completes |= step == '!';
            door->cancels |= step == '?';
        }
        EXPECT_EQ(door->story, story);
        EXPECT_EQ(door->IsFullyActivated(), activated);
        EXPECT_EQ(door->IsFullyDeactivated(), deactivated);
        EXPECT_FALSE(door->IsCancellingActivating() || door->IsCancellingDeactivating());
    }
}

TEST_F(ComponentStateTest, AChangeAfterAnImmediateCancellationIsNotCompleteBeforeItCompletes) {
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opening" : "closing");
        const auto door = CreateGameObject("Door")->AddComponent<Door>();
        door->Initialize({});
        door->cancels = true;
        opening ? door->Deactivate() : door->Activate();
        // With cancels set, the first change is cancelled at once and this request begins the
        // opposite change in the same call. As completes is still false, that new change has to
        // stay pending.
        opening ? door->Activate() : door->Deactivate();
        EXPECT_EQ(door->IsActivating(), opening);
        EXPECT_EQ(door->IsDeactivating(), !opening);
        EXPECT_FALSE(door->IsFullyActivated() || door->IsFullyDeactivated());
        opening ? door->Activate() : door->Deactivate();
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(opening ? "Already Activating!" : "Already Deactivating!"));
        door->completes = true;
        Step();
        EXPECT_EQ(door->IsFullyActivated(), opening);
        EXPECT_EQ(door->IsFullyDeactivated(), !opening);
    }
}

TEST_F(ComponentStateTest, AChangeTurnedBackByItsStartHookEndsWhereTheTurnLeadsOnly) {
    const auto door = CreateGameObject("Door")->AddComponent<HesitantDoor>();
    door->Initialize({});
    door->completes = door->cancels = true;
    // The hook turns back in the middle of this call, and both the cancellation and the closing
    // complete inside the nested Deactivate. When control returns here, Activate must not go on to
    // complete the opening, or "open" would follow and the door would end up active.
    door->Activate();
    EXPECT_EQ(door->story, "opening unopened closing closed ");
    EXPECT_TRUE(door->IsFullyDeactivated());
    EXPECT_FALSE(door->IsFullyActivated() || door->IsActivating());
}

TEST_F(ComponentStateTest, ACheckoutCalledWhileItsChangeIsPolledEndsThatPoll) {
    // Each waits for what the checkout then completes at once, and is let complete it in a frame.
    const struct {
        std::string_view requests;
        // A pointer to member lets one loop run all four checkouts.
        void (ComponentState::*checkout)();
        std::string_view story;
    } cases[] = {{"A", &ComponentState::CheckoutActivate, "opening open "},
                 {"D", &ComponentState::CheckoutDeactivate, "closing closed "},
                 {"AD", &ComponentState::CheckoutCancelActivate, "opening unopened "},
                 {"DA", &ComponentState::CheckoutCancelDeactivate, "closing unclosed "}};
    for (const auto& [requests, checkout, story] : cases) {
        SCOPED_TRACE(std::string(requests));
        const auto door = CreateGameObject("Door")->AddComponent<Door>();
        door->Initialize({});
        for (const char request : requests) request == 'A' ? door->Activate() : door->Deactivate();
        ((*door).*checkout)();
        // Both kinds of evaluation now say yes, so a poll left over from before the checkout would
        // run its hook again in the next step and lengthen the story.
        door->completes = door->cancels = true;
        Step();
        EXPECT_EQ(door->story, story);
        EXPECT_FALSE(door->IsCancellingActivating() || door->IsCancellingDeactivating());
    }
}

TEST_F(ComponentStateTest, ACancellationCompletedByItsPollLeavesNoCancellingFlag) {
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opening" : "closing");
        const auto door = CreateGameObject("Door")->AddComponent<Door>();
        door->Initialize({});
        opening ? door->Activate() : door->Deactivate();
        opening ? door->Deactivate() : door->Activate();
        // cancels is still false here, so the cancellation has to wait for a frame and its flag
        // can be seen.
        EXPECT_TRUE(opening ? door->IsCancellingActivating() : door->IsCancellingDeactivating());
        door->cancels = true;
        Step();
        EXPECT_FALSE(door->IsCancellingActivating() || door->IsCancellingDeactivating());
        // The cancelled change ends in the full state of the other side, not in between.
        EXPECT_EQ(opening ? door->IsFullyDeactivated() : door->IsFullyActivated(), true);
    }
}

TEST_F(ComponentStateTest, RepeatedRequestsAreRefusedAndAnEarlyOneOnlyReported) {
    const auto door = CreateGameObject("Door")->AddComponent<Door>();
    door->Activate();
    door->Initialize({});
    door->Activate();
    door->CheckoutActivate();
    door->Activate();
    door->completes = true;
    Step();
    // The request made before Initialize was not stored up, and the step after the checkout adds
    // nothing, so opening and open occur once each.
    EXPECT_EQ(door->story, "opening open ");
    EXPECT_THAT(TakeErrors(), ElementsAre("You must initialize first!", "Already Activating!",
                                          "You cannot activate something that is already active"));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
