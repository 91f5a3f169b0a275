/*
 * Follows the phases from signal to behaviour. The controller listens to the signals and forwards
 * them to the registered behaviours, and it replays phases from the blackboard flags for whoever
 * comes late. Test behaviours write what they hear into a story, so one string shows order,
 * repeats and replays. The last tests let real components react: a camera setter and a graph
 * owner.
 */
#include "engine/camera/VistrelVirtualCamera.h"
#include "engine/graph/GraphOwner.h"
#include "vorlund-core/tests/game-mode/GameModeTest.h"

namespace QZ::Vorlund::Core {

namespace {

/// Notes each phase, with a star when it is replayed.
template <class Base>
struct Diary : Base {
    void OnGameModeInjected(bool was) override { Note("Injected", was); }
    void OnGameModeInitialize(bool was) override { Note("Initialize", was); }
    void OnGameModeGreet(bool was) override { Note("Greet", was); }
    void OnGameModeStart(bool was) override { Note("Start", was); }
    void OnGameModeEnding(bool was) override { Note("Ending", was); }
    void OnGameModeEnd(bool was) override { Note("End", was); }
    void OnGameModeFinalize(bool was) override { Note("Finalize", was); }
    void Note(const std::string& phase, bool replayed) {
        story += phase + (replayed ? "* " : " ");
        // Raised after the story is written, so a listener can change registrations in the middle
        // of a phase.
        onPhase.Raise();
    }

    std::string story;
    Event<> onPhase;
};

struct Follower : Diary<SimplexGameModeBehaviour> {};
struct Loner : Diary<GameModeBehaviour> {};

class PhasesTest : public GameModeTest {
protected:
    // The types must be known before any object that names them is loaded.
    PhasesTest() { types.Add<Follower, Loner>(); }

    Ref<Follower> StartFollower() {
        const auto object = LoadObject(R"({"components": [{"type": "Follower"}]})");
        // A frame passes before the follower is handed out, so that it has started by the time a
        // test reaches the next phase.
        Step();
        return object->GetComponent<Follower>();
    }
};

// A latecomer gets the phases reached so far, in order and marked as replays. Ending is not
// replayed to it, and neither is Finalize, which has no flag to read.
TEST_F(PhasesTest, EveryPhaseReachesEveryBehaviourAndALateOneCatchesUpButForEnding) {
    LoadController();
    const auto early = StartFollower();
    Ref<Follower> middle;
    for (const std::string phase : Phases) {
        if (phase == "Start") middle = StartFollower();
        Reach(phase);
    }
    const auto late = StartFollower();
    // Registering a second time replays nothing, so the late story holds each phase once.
    SimplexGameModeBehaviourController::Register(late);
    EXPECT_EQ(early->story, "Injected Initialize Greet Start Ending End Finalize ");
    EXPECT_EQ(middle->story, "Injected* Initialize* Greet* Start Ending End Finalize ");
    EXPECT_EQ(late->story, "Injected* Initialize* Greet* Start* End* ");
}

// Followers may register before a controller exists. When the controller starts, it replays to
// them what the flags show, here including Ending. Another key is ignored, and a second Go does
// not replay again, but a signal raised anew is forwarded anew.
TEST_F(PhasesTest, ALateControllerReplaysOnItsKeyAndForwardsNothingOnceDestroyed) {
    const auto follower = StartFollower();
    const auto controller = LoadController(false);
    Reach("Greet");
    Reach("Ending");
    controller->Invoke(Content<ActionKey<>>("@keys/Other"));
    EXPECT_EQ(follower->story, "");
    controller->Invoke(Content<ActionKey<>>("@keys/Go"));
    controller->Invoke(Content<ActionKey<>>("@keys/Go"));
    Reach("Greet");
    DestroyImmediate(controller);
    Reach("End");
    EXPECT_EQ(follower->story, "Greet* Ending* Greet ");
}

// The first follower changes the list while Start is being handed out. The second, removed before
// its turn, hears nothing; the third is neither skipped nor told twice; the newcomer gets the
// replay but not the live call as well.
TEST_F(PhasesTest, ListenersHearInTheirOrderAndMayComeAndGoDuringAPhase) {
    LoadController();
    const auto first = StartFollower(), second = StartFollower(), third = StartFollower();
    const auto newcomer = CreateGameObject("New")->AddComponent<Follower>();
    first->onPhase.Add([&] {
        SimplexGameModeBehaviourController::Unregister(second);
        SimplexGameModeBehaviourController::Register(newcomer);
    });
    Reach("Start");
    EXPECT_EQ(second->story, "");
    EXPECT_EQ(third->story, "Start ");
    EXPECT_EQ(newcomer->story, "Start* ");
}

TEST_F(PhasesTest, AMissingFlagIsReportedOnceAndCountsAsFalse) {
    Reach("Injected");
    Reach("Greet");
    // Removed only after Reach has written to it. Both the controller and the follower that comes
    // later meet the gap, yet the error appears once.
    flags->Remove(Content<boolCVK>("@keys/Injected"));
    LoadController();
    EXPECT_EQ(StartFollower()->story, "Greet* ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Key = Injected not contained")));
}

// Since the failed start happens before subscribing, the Greet signal goes unheard. The failure
// does not count as a start either: once the blackboard is back, the same key works, and Greet
// arrives as a replay.
TEST_F(PhasesTest, AControllerReadsItsBlackboardBeforeItSubscribesSoWithoutOneItHearsNothing) {
    const auto follower = StartFollower();
    const auto controller = LoadController(false);
    const auto key = Content<BlackboardKey>("@keys/GameMode");
    GlobalBlackboardKeeper::Remove(key);
    EXPECT_THROW(controller->Invoke(Content<ActionKey<>>("@keys/Go")), KeyNotFoundError);
    Reach("Greet");
    EXPECT_EQ(follower->story, "");
    GlobalBlackboardKeeper::Add(key, flags);
    controller->Invoke(Content<ActionKey<>>("@keys/Go"));
    Reach("Start");
    EXPECT_EQ(follower->story, "Greet* Start ");
}

TEST_F(PhasesTest, ASignalThatServesGreetAndStartBringsStartFirst) {
    std::string wiring = Wiring;
    // Both names are 14 characters long, so the swap leaves the rest of the wiring intact.
    wiring.replace(wiring.find("@signals/Greet"), 14, "@signals/Start");
    LoadObject(fmt::format(R"({{"components": [{{"type": "SimplexGameModeBehaviourController",
        "_initializeASAP": true, {}}}]}})",
                           wiring));
    const auto follower = StartFollower();
    // Raised directly and not through Reach, so the flags stay false and nothing is replayed.
    // Start is heard before Greet, the reverse of the order of play.
    Content<EventSignalContainer<>>("@signals/Start")->Raise();
    EXPECT_EQ(follower->story, "Start Greet ");
}

TEST_F(PhasesTest, TheOlderBehaviourNeedsNoControllerAndKnowsNoEnding) {
    const auto loner =
        LoadObject(fmt::format(R"({{"components": [{{"type": "Loner", {}}}]}})", Wiring))
            ->GetComponent<Loner>();
    for (const std::string phase : Phases) {
        // The first two phases pass before the behaviour has had its first frame, so it catches up
        // on them from the flags; those after it arrive live.
        if (phase == "Greet") Step();
        Reach(phase);
    }
    EXPECT_EQ(loner->story, "Injected* Initialize* Greet Start End Finalize ");
}

// Hero lists two blackboards to import from, and the absent one is passed over in favour of
// Services. Stray lists none, so importing it is reported, but Hero, which comes after it, is
// still filled in. Greet prepares the graph without running it.
TEST_F(PhasesTest, GreetPointsTheCameraAndFillsTheGraphWhichRunsFromStartToFinalize) {
    AddContent("keys/test.json", R"([
        {"type": "GameObjectCVK", "name": "Hero", "_importableBlackboardIDs": ["Absent", "Services"]},
        {"type": "GameObjectCVK", "name": "Stray"}])");
    LoadController();
    LoadObjects(R"([
        {"name": "Hero", "components": [{"type": "VariableBlackboard", "_isGlobal": true,
            "_blackboardKey": "@keys/Services", "_dictionary": {"@keys/Hero": "#self", "@keys/Stray": "#Flow"}}]},
        {"name": "Eye", "components": [{"type": "VistrelVirtualCamera"}, {"type": "GlobalCameraPointSetter",
            "_virtualCamera": "#self", "_globalBBKey": "@keys/Services", "_pointCVK": "@keys/Hero", "_lookAtCVK": "@keys/Stray"}]},
        {"name": "Flow", "components": [{"type": "GraphBlackboard"},
            {"type": "FlowScriptController", "autoStart": false, "graph": {"type": "FlowScript"}},
            {"type": "GameModeGraphOwner", "_graphOwner": "#self", "_blackboard": "#self", "_importedKeys": ["@keys/Stray", "@keys/Hero"]}]}])");
    Step();
    Reach("Greet");
    EXPECT_EQ(Find<VistrelVirtualCamera>("Eye")->Follow(), Find<Transform>("Hero"));
    EXPECT_EQ(Find<VistrelVirtualCamera>("Eye")->LookAt(), Find<Transform>("Flow"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Couldn't find blackboards for Stray")));
    EXPECT_EQ(Find<IVariableBlackboard>("Flow")->Get<Ref<GameObject>>("Hero")->Value(),
              Find("Hero"));

    const auto owner = Find<GraphOwner>("Flow");
    EXPECT_TRUE(owner->IsInitialized() && !owner->IsRunning());
    Reach("Start");
    EXPECT_TRUE(owner->IsRunning());
    Reach("Finalize");
    EXPECT_FALSE(owner->IsRunning());
}

// The blackboard itself exists and lacks both entries. The order of errors shows the sequence: two
// lookups first, then two complaints, so a missing first point does not hide the second.
TEST_F(PhasesTest, TheCameraSetterLooksUpBothItsPointsBeforeItSaysThatEitherIsMissing) {
    AddContent("keys/test.json", R"({"type": "GameObjectCVK", "each": ["Hero", "Stray"]})");
    LoadController();
    LoadObjects(R"([{"name": "Eye", "components": [{"type": "VistrelVirtualCamera"},
        {"type": "GlobalCameraPointSetter", "_virtualCamera": "#self", "_globalBBKey": "@keys/GameMode",
         "_pointCVK": "@keys/Hero", "_lookAtCVK": "@keys/Stray"}]}])");
    Step();
    Reach("Greet");
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("Key = Hero not contained"), HasSubstr("Key = Stray not contained"),
                    HasSubstr("Hero holds no object"), HasSubstr("Stray holds no object")));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
