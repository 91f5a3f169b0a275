/*
 * Checks how panels open, close and take turns, at two levels. Requests sent by signal go to a
 * panel group, which notes on its blackboard which panels are visible, appearing, hiding or
 * waiting; single panels are driven directly to check their state machines and the reports they
 * make on arrival. Ordinary passages take several frames, so tests step a few frames to look at
 * the middle of one and settle to see its end. Expected errors and infos are collected with the
 * Take functions, which also empty the list for the next check.
 */
#include "engine/ui/Controls.h"
#include "game/interface/panels/PanelActor.h"
#include "game/interface/panels/PanelGroupControlState.h"
#include "game/interface/panels/PanelGroups.h"
#include "game/interface/panels/PanelSignalStates.h"
#include "game/tests/support/InterfaceTest.h"
#include "vorlund-core/states/nested/MultiStates.h"

namespace QZ::Game {

namespace {

/// Lets a test listen to its machine's switches, as a subclass may.
class OverheardPanel : public PanelActor {
public:
    // The trace is held by reference and must outlive the panel's last switch, while the name is
    // copied into the listener. Listeners run in the order they were added, so where a test calls
    // this decides where its entries fall in the trace.
    void Overhear(std::string& trace, const std::string& who) {
        _rootStateMachine.onStateTransition.Add(
            this,
            [&trace, who](const StateRef&, const StateRef& to, const Ref<IActorStateTransition>&) {
                trace += who + " " + to->Name() + " ";
            });
    }
};

class PanelsTest : public InterfaceTest {
protected:
    // The type has to be known before any JSON names it.
    PanelsTest() { types.Add<OverheardPanel>(); }

    /// A hidden panel whose passages go on only when it is told to show or hide at once.
    Ref<OverheardPanel> Plain() {
        // The states fall into two sorts. An EnemyLivingInitial stays until something else moves
        // the machine on, and an empty MultiStateComponent is done at once. So the panel rests in
        // Showing or Hiding until the immediate state is called for, and that one runs straight
        // through to Visible or Hidden.
        const auto panel = LoadObject(R"({"name": "Plain", "components": [
            {"type": "OverheardPanel", "_initializeState": "#Initialize", "_hiddenState": "#Hidden",
             "_showingState": "#Showing", "_visibleState": "#Visible", "_hidingState": "#Hiding",
             "_immediateShowingState": "#ShowingAtOnce", "_immediateHidingState": "#HidingAtOnce"}],
            "children": [{"name": "Initialize", "components": [{"type": "MultiStateComponent"}]},
                {"name": "Hidden", "components": [{"type": "EnemyLivingInitial"}]},
                {"name": "Showing", "components": [{"type": "EnemyLivingInitial"}]},
                {"name": "Visible", "components": [{"type": "EnemyLivingInitial"}]},
                {"name": "Hiding", "components": [{"type": "EnemyLivingInitial"}]},
                {"name": "ShowingAtOnce", "components": [{"type": "MultiStateComponent"}]},
                {"name": "HidingAtOnce", "components": [{"type": "MultiStateComponent"}]}]})")
                               ->GetComponent<OverheardPanel>();
        panel->InitializeIfNot();
        return panel;
    }
    /// The panel that the group has noted under that variable.
    std::string Noted(const std::string& variable) {
        const auto key = Find<Actor>("PanelControl")
                             ->GetVariableBlackboard()
                             ->Get<Ref<UIPanelKey>>(variable)
                             ->Value();
        // An empty text stands for no panel, which lets tests join several notes and compare them
        // in one go.
        return key ? key->Name() : "";
    }
};

TEST_F(PanelsTest, EveryKindOfRequestLeavesJustTheRequestedPanel) {
    LoadInterface();
    EXPECT_EQ(Shown(), "Menu");
    // The menu is open at first, so Win is the first request. Swapping the two after each round
    // keeps the requested panel from being the one already open, which the group would turn down.
    std::string next = "Win", other = "Menu";
    for (const char* signal : {"OpenPanel", "OpenPanelAtOnce"}) {
        for (const int flags : {0, 1, 2, 3}) {
            SCOPED_TRACE(fmt::format("{} {}", signal, flags));
            // The lowest bit makes the new panel wait until the others have gone, the next one
            // makes the others hide at once. Over both signals that gives eight requests.
            Request(signal, next, flags & 1, flags & 2);
            Settle();
            EXPECT_EQ(Shown(), next);
            EXPECT_EQ(Noted("VisiblePanel"), next + "Panel");
            // Joined together, the four notes are empty only if each of them is, so no passage may
            // leave a trace behind.
            EXPECT_EQ(Noted("HidingPanel") + Noted("AppearingPanel") + Noted("WaitingPanel") +
                          Noted("WaitingImmediatePanel"),
                      "");
            std::swap(next, other);
        }
    }
}

TEST_F(PanelsTest, EachOperationOfAGroupRaisesItsOwnCommand) {
    LoadInterface();
    const auto group = FindComponent<PanelGroupControlState>();
    const auto key = [&](const std::string& panel) {
        return Content<UIPanelKey>("@keys/" + panel + "Panel");
    };
    group->OpenPanelImmediate(key("Win"));
    // The joined text would read WinPanelWinPanel if the panel were still noted as appearing.
    EXPECT_EQ(Noted("VisiblePanel") + Noted("AppearingPanel"), "WinPanel") << "there at once";
    // The test closes the menu itself, since these operations are called on the group directly and
    // not through a request.
    group->ClosePanelImmediate(key("Menu"));
    Step();
    EXPECT_EQ(Shown(), "Win");
    group->OpenPanel(key("Lose"));
    EXPECT_EQ(Noted("AppearingPanel"), "LosePanel") << "on its way";
    group->ClosePanel(key("Win"));
    Settle();
    EXPECT_EQ(Shown(), "Lose");
}

TEST_F(PanelsTest, AWaitingPanelComesOnlyWhenTheOtherHasGone) {
    LoadInterface();
    Request("OpenPanel", "Win", true);
    Step(4);
    // Four frames are too few for the menu to hide, so a waiting Win must not be seen yet. The
    // request for Lose below does not wait, and after the same four frames both panels show.
    EXPECT_EQ(Shown(), "Menu");
    Settle();
    Request("OpenPanel", "Lose");
    Step(4);
    EXPECT_EQ(Shown(), "WinLose");
    Settle();
    Request("OpenPanelAtOnce", "Hud", false, true);
    Step();
    // A single step is enough here, because Hud appears at once and the last argument makes Lose
    // hide at once as well.
    EXPECT_EQ(Shown(), "Hud");
}

TEST_F(PanelsTest, APanelThatHidAfterTheNextOneAppearedCanBeOpenedAgain) {
    LoadInterface();
    Request("OpenPanelAtOnce", "Win");  // visible at once, while the menu takes its time to hide
    Settle();
    // A note left behind would make the group take the menu for a panel still on its way out and
    // refuse the request that follows.
    EXPECT_EQ(Noted("HidingPanel"), "");
    Request("OpenPanel", "Menu");
    Settle();
    EXPECT_EQ(Shown(), "Menu");
}

TEST_F(PanelsTest, AWaitingPanelIsNotedUntilItsOpeningHasBegun) {
    LoadInterface();
    // The starting word tells a note that was never cleared from one cleared too early, which
    // would leave an empty text.
    std::string appearingWhenCleared = "never";
    Find<Actor>("PanelControl")
        ->GetVariableBlackboard()
        ->Get<Ref<UIPanelKey>>("WaitingPanel")
        ->onVariableValueChanged()
        .Add([&](const Ref<UIPanelKey>& key) {
            // Runs while the waiting note is being cleared. Win must already be noted as appearing
            // by then, so that there is no moment at which the group knows nothing of it.
            if (!key) appearingWhenCleared = Noted("AppearingPanel");
        });
    Request("OpenPanel", "Win", true);
    Settle();
    EXPECT_EQ(appearingWhenCleared, "WinPanel");
    EXPECT_EQ(Shown(), "Win");
}

TEST_F(PanelsTest, ARequestThatMakesNoSenseNowChangesNothing) {
    LoadInterface();
    // Drops what loading has logged, so that the list below holds just the answers to these
    // requests.
    TakeInfos();
    Request("OpenPanel", "Menu");
    Request("ClosePanel", "Win");
    Request("OpenPanelAtOnce", "Win");
    Request("OpenPanel", "Menu");
    // Four requests give two messages. Opening the open menu is the first, and opening it again
    // while Win drives it out is the second; closing the hidden Win passes in silence, and Win
    // itself opens as asked.
    EXPECT_THAT(TakeInfos(), testing::ElementsAre(testing::HasSubstr("Already opened MenuPanel"),
                                                  testing::HasSubstr("is hiding at the moment")));
    Settle();
    EXPECT_EQ(Shown(), "Win");
    Request("ClosePanel", "Win");
    Settle();
    EXPECT_EQ(Shown() + Noted("VisiblePanel"), "");
}

TEST_F(PanelsTest, AKeyGroupAnswersOnlyForItsPanelsAndOnlyWhileItRuns) {
    LoadInterface(R"("#PanelControl": {"components": [{"type": "PanelKeyGroup", "id": "keys",
            "_panelKeys": ["@keys/MenuPanel", "@keys/WinPanel"]}]},
        "#PanelControl:PanelGroupControlState": {"_usePanelKeyGroup": true, "_panelKeyGroup": "#keys"})");
    // Lose is not among the group's keys, so this request must leave the menu in place and not get
    // in the way of the one for Win.
    Request("OpenPanel", "Lose");
    Request("OpenPanel", "Win");
    Settle();
    // A stopped group no longer hears requests, even for a panel among its keys.
    Find<Actor>("PanelControl")->Stop();
    Request("OpenPanel", "Menu");
    Settle();
    EXPECT_EQ(Shown(), "Win");
    DestroyImmediate(Find<Actor>("PanelControl"));
    TakeErrors();  // its destruction stops it again, and its state refuses a second exit
}

TEST_F(PanelsTest, AGroupStoppedAgainSaysItHasStoppedAndItsStateRefusesToExitAgain) {
    LoadInterface();
    const auto control = Find<Actor>("PanelControl");
    control->onActorStopped().Add([&] { heard += "stopped "; });
    control->Stop();
    control->Stop();
    DestroyImmediate(control);
    // Two calls and the destruction each report a stop. Only the first finds the state entered, so
    // the other two each add a refusal.
    EXPECT_EQ(heard, "stopped stopped stopped ");
    const auto refusal = testing::HasSubstr("You cannot exit a state that you haven't entered.");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(refusal, refusal));
}

TEST_F(PanelsTest, ARefresherListsTheTaggedPanels) {
    LoadObject(R"({"components": [
        {"type": "PanelKeyGroup", "_groupParent": "#self", "_groupTag": "Page", "_clearFirst": true, "_panelKeys": ["@keys/HudPanel"]},
        {"type": "PanelGroupRefresher", "_panelKeyGroups": ["#self"]}], "children": [
        {"extends": "@templates/Lose"},
        {"extends": "@templates/Win", "active": false, "components": [{"type": "TagDefiner", "_tag": "Page"}]}]})");
    // Three things are decided here: clearing first drops the Hud key that was listed, Lose is
    // passed over for want of the tag, and Win is found although its object is inactive.
    FindComponent<PanelGroupRefresher>()->Refresh();
    EXPECT_THAT(FindComponent<PanelKeyGroup>()->PanelKeySet().Items(),
                testing::ElementsAre(Content<UIPanelKey>("@keys/WinPanel")));
}

TEST_F(PanelsTest, APanelTurnsBackHalfWayAndReportsOnlyWhereItArrives) {
    LoadInterface();
    const auto panel = Find<PanelActor>("Win");
    panel->onActorBegin().Add([&] { heard += "begun "; });
    panel->onActorStopped().Add([&] { heard += "stopped "; });
    // Hiding a panel that is hidden already must not count as an arrival, so nothing is heard from
    // this call.
    panel->Hide();
    panel->Show();
    Step(3);
    // Three frames into showing, the panel turns round. It never reached Visible, so begun is left
    // out and only the arrival at Hidden is reported.
    panel->Hide();
    Settle();
    EXPECT_EQ(heard, "stopped ");
    panel->Show();
    Settle();
    panel->ImmediateHide();
    // The immediate hide of a panel at rest in Visible has reported nothing by the time it
    // returns.
    EXPECT_EQ(heard, "stopped begun ");
}

TEST_F(PanelsTest, AFinishedPanelInitializedAgainSaysItHasStoppedOnceItIsHidden) {
    LoadInterface();
    const auto panel = Find<PanelActor>("Win");
    panel->onActorStopped().Add([&] { heard += "stopped "; });
    panel->Show();
    Settle();
    panel->Finish();
    // Finishing a visible panel ends its machine without a word. The report comes once the new
    // initialization has brought it to Hidden.
    EXPECT_EQ(heard, "");
    panel->InitializeIfNot();
    EXPECT_EQ(heard, "stopped ");
    panel->ImmediateShow();
    panel->ImmediateHide();
    // On a panel already hidden, the immediate pair leads to no second stop report.
    EXPECT_EQ(heard, "stopped ");
}

TEST_F(PanelsTest, APanelReportsAnArrivalAfterWhoListenedBeforeThePassageAndBeforeWhoCameLater) {
    const auto panel = Plain();
    panel->onActorBegin().Add(panel, [&] { heard += "begun "; });
    panel->onActorStopped().Add(panel, [&] { heard += "stopped "; });
    panel->Overhear(heard, "early");
    panel->Begin();
    panel->Overhear(heard, "late");
    panel->ImmediateShow();
    EXPECT_EQ(
        heard,
        "early Showing early ShowingAtOnce late ShowingAtOnce early Visible begun late Visible ");
    heard.clear();
    panel->Stop();
    panel->ImmediateHide();
    EXPECT_EQ(
        heard,
        "early Hiding late Hiding early HidingAtOnce late HidingAtOnce early Hidden late Hidden "
        "stopped ");
}

TEST_F(PanelsTest, APanelBegunAgainAsItReportsItsArrivalReportsTheSecondArrivalToo) {
    const auto panel = Plain();
    int begun = 0;
    panel->onActorBegin().Add(panel, [&] {
        // Begins a new passage from inside the report of the first. The panel then waits in
        // Showing, so the count stays at 1 until the second immediate show takes it to Visible.
        // Only the first report does this, or the panel would start over at each arrival.
        if (++begun == 1) panel->Begin();
    });
    panel->Begin();
    panel->ImmediateShow();
    EXPECT_EQ(begun, 1);
    panel->ImmediateShow();
    EXPECT_EQ(begun, 2);
}

TEST_F(PanelsTest, APanelWithoutImmediateStatesPassesFromEachStateToItsNextWithoutAComplaint) {
    const auto panel = LoadObject(R"({"name": "Slow", "components": [
        {"type": "OverheardPanel", "_initializeState": "#Initialize", "_hiddenState": "#Hidden",
         "_showingState": "#Showing", "_visibleState": "#Visible", "_hidingState": "#Hiding"}],
        "children": [{"name": "Initialize", "components": [{"type": "MultiStateComponent"}]},
            {"name": "Hidden", "components": [{"type": "EnemyLivingInitial"}]},
            {"name": "Showing", "components": [{"type": "MultiStateComponent"}]},
            {"name": "Visible", "components": [{"type": "EnemyLivingInitial"}]},
            {"name": "Hiding", "components": [{"type": "MultiStateComponent"}]}]})")
                           ->GetComponent<OverheardPanel>();
    // Listening starts before the initialization, so the trace also holds the first two states.
    panel->Overhear(heard, "to");
    panel->InitializeIfNot();
    panel->Show();
    panel->Hide();
    // Showing and Hiding are finished as soon as they are entered, so each call runs through its
    // passage to the resting state before it returns.
    EXPECT_EQ(heard, "to Initialize to Hidden to Showing to Visible to Hiding to Hidden ");
}

TEST_F(PanelsTest, ACommandHandlerOnAnActorThatIsNoPanelSaysSoAndHearsNoCommand) {
    const auto object = LoadObject(R"({"name": "NoPanel", "components": [
        {"type": "MonoActor", "_actorBlackboard": "#self"},
        {"type": "VariableBlackboard", "_dictionary": {}},
        {"type": "PanelCommandHandlerState", "_openCommand": "@signals/ShowPanel",
         "_closeCommand": "@signals/HidePanel"}]})");
    const auto handler = object->GetComponent<PanelCommandHandlerState>();
    handler->CheckoutEnter(object->GetComponent<Actor>());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::HasSubstr("Only a PanelActor can obey panel commands")));
    // A handler that had signed up for the commands in spite of the missing panel would now have
    // to obey them with nothing to show or hide.
    for (const char* command : {"@signals/ShowPanel", "@signals/HidePanel"})
        Content<PanelCommandSignalContainer>(command)->Raise({});
    handler->CheckoutExit();
}

TEST_F(PanelsTest, OnlyTheVisiblePanelTakesTouches) {
    LoadInterface();
    for (const char* signal : {"PlayRequested", "NextRequested", "RetryRequested"}) Hear(signal);
    // Of the four taps two count. Next belongs to the hidden Win, and the second tap on Play meets
    // a menu that is on its way out. Only Play on the resting menu and Next on the settled Win
    // raise their signals.
    Pointer::Tap(Find("Next"));
    Pointer::Tap(Find("Play"));
    Request("OpenPanel", "Win");
    Pointer::Tap(Find("Play"));
    Settle();
    Pointer::Tap(Find("Next"));
    EXPECT_EQ(heard, "PlayRequestedNextRequested");
}

TEST_F(PanelsTest, TheVibrationSwitchShowsTheSavedSettingAndChangesIt) {
    LoadInterface();
    Hear("ProgressChanged");
    const auto knob = [&] { return Find<Transform>("Knob")->LocalPosition().x; };
    // The sign of the knob's position tells the setting: left of the middle is off, right of it is
    // on.
    EXPECT_LT(knob(), -10);
    Pointer::Tap(Find("Vibration"));
    Settle();
    EXPECT_GT(knob(), 10);
    EXPECT_TRUE(progress->Get<bool>("Vibration")->Value());
    // One entry means that showing the saved setting raised nothing and that the tap raised the
    // change once.
    EXPECT_EQ(heard, "ProgressChanged");
}

TEST_F(PanelsTest,
       APanelWithoutItsStatesRefusesEachWayToNoStateRunsItsSideStateAndSaysOnceItHasNoFirst) {
    const auto panel = LoadObject(R"({"name": "Bare", "components": [
        {"type": "PanelActor", "_parallelAlwaysState": "#side"},
        {"type": "MultiStateComponent", "id": "side"}]})")
                           ->GetComponent<PanelActor>();
    panel->InitializeIfNot();
    EXPECT_TRUE(panel->GetComponent<MultiStateComponent>()->IsRunning());
    panel->Show();
    const auto refused = testing::StrEq("ToState cannot be null!");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(refused, refused, refused, refused, refused,
                                     testing::HasSubstr("Initial Actor State is null Bare")));
    // The machine never got going for want of a first state, so the finish that comes with
    // destruction is refused too.
    DestroyImmediate(panel);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("State machine is already NOT running")));
}

TEST_F(PanelsTest, APanelWithoutAPoolForItsSideStateSaysSoAsInformation) {
    const auto panel = LoadObject(R"({"name": "Bare", "components": [
        {"type": "PanelActor", "_parallelAlwaysState": "#side"},
        {"type": "MultiStateComponent", "id": "side"}]})")
                           ->GetComponent<PanelActor>();
    panel->InitializeIfNot();
    TakeErrors();  // no first state
    EXPECT_THAT(
        TakeInfos(),
        testing::Contains(testing::HasSubstr("This actor require ScriptableObjectPool Bare")));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    DestroyImmediate(panel);
    TakeErrors();  // its machine, which never started, refuses to finish
}

}  // namespace

}  // namespace QZ::Game
