/*
 * Checks how variables travel between blackboards while a game mode advances, and how a running
 * branch picks its state from two flags. The fixture registers the keys and then loads a global
 * blackboard, Services, with Score 1 and Lives 3, which the blackboard tests compare with their
 * own. Variables cross in three ways: an injector fills them in, a pusher hands them to Services
 * and an importer takes them from there. The tests move the mode on with Reach and let frames pass
 * with Step before they look at the result.
 */
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/game-mode/GameModeRunningBranchStateMachine.h"
#include "vorlund-core/game-mode/GameModeVBHooks.h"
#include "vorlund-core/pooling/PoolSetup.h"
#include "vorlund-core/tests/game-mode/GameModeTest.h"

namespace QZ::Vorlund::Core {

namespace {

class SyncTest : public GameModeTest {
protected:
    SyncTest() {
        // Pool names Absent, an ID under which the fixture loads no blackboard, before Services,
        // so its import has to go on to the second ID. Homeless has Absent alone, and Unbound has
        // no ID at all.
        AddContent("keys/test.json", R"([
            {"type": "IGameObjectPoolKeeperCVK", "name": "Pool", "_importableBlackboardIDs": ["Absent", "Services"]},
            {"type": "IScriptableObjectPoolCVK", "name": "AssetPool", "_importableBlackboardIDs": ["Services"]},
            {"type": "IVariableBlackboardCVK", "name": "Unbound"},
            {"type": "intCVK", "each": ["Score", "Lives", "Missing"], "_importableBlackboardIDs": ["Services"]},
            {"type": "intCVK", "name": "Homeless", "_importableBlackboardIDs": ["Absent"]}])");
        // The dictionary refers to the keys above, so they must be added first. Missing has a key
        // but no entry here, which makes it a variable that Services cannot supply.
        services =
            LoadObject(
                R"({"components": [{"type": "VariableBlackboard", "_isGlobal": true, "_globalAtAwake": true,
            "_blackboardKey": "@keys/Services", "_dictionary": {"@keys/Score": 1, "@keys/Lives": 3}}]})")
                ->GetComponent<IVariableBlackboard>();
        LoadController();
    }

    Ref<IVariableBlackboard> services;
};

TEST_F(SyncTest, ThePoolsReachAnActorThroughInjectionPushingAndImport) {
    AddContent("templates/test.json", R"({"name": "Guard", "components": [
        {"type": "PoolUserActorBlackboard", "ScriptableObjectPoolCVK": "@keys/AssetPool", "PoolModelCVK": "@keys/Pool"},
        {"type": "VariableBlackboardImporter", "_useActor": true, "_actor": "#self"},
        {"type": "MonoActor", "_initializeOnAwake": true, "_actorBlackboard": "#self", "_blackboardInjector": "#self"}]})");
    Reach("Injected");
    LoadObjects(R"([{"name": "Level", "components": [
        {"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"}, {"type": "PointerModelGameObjectPool"},
        {"type": "GameObjectPoolInstaller", "_poolModel": "#self"},
        {"type": "VariableBlackboard"},
        {"type": "VariableBlackboardInjector", "_context": "#self", "_baseVariableBlackboard": "#self",
         "_injectedVariableKeys": ["@keys/Unbound", "@keys/Pool", "@keys/AssetPool"]},
        {"type": "VariableBlackboardPusher", "_blackboardKey": "@keys/Services", "_baseVariableBlackboard": "#self"},
        {"type": "GameModeVBInjector", "_injector": "#self"}, {"type": "GameModeVBPusher", "_pusher": "#self"}]}])");
    Step();
    Reach("Initialize");

    // The guard is created last because its importer reads Services, which holds the pools only
    // after the level has injected and pushed them. Finding the level's own components through the
    // guard's blackboard therefore covers the whole chain.
    const auto guard = Instantiate(Content<GameObject>("@templates/Guard"))
                           ->GetComponent<Actor>()
                           ->GetVariableBlackboard();
    EXPECT_EQ(Content<IGameObjectPoolKeeperCVK>("@keys/Pool")->Get(guard)->Value(),
              Find<IGameObjectPoolKeeper>("Level"));
    EXPECT_EQ(Content<IScriptableObjectPoolCVK>("@keys/AssetPool")->Get(guard)->Value(),
              Find<IScriptableObjectPool>("Level"));
    // Unbound is injected along with the pools, but its variable in Services must end up holding
    // no blackboard.
    EXPECT_FALSE(Content<IVariableBlackboardCVK>("@keys/Unbound")->Get(services)->Value());
}

TEST_F(SyncTest, ImportingSharesOnlyMarkedVariablesAndAnErrorOnOneKeyLeavesTheOthersShared) {
    // The four entries cover the four outcomes: Score can be shared, Lives is not marked for
    // import, Missing has a blackboard but no variable in it, and Homeless has no blackboard to
    // come from.
    const auto local = LoadObject(R"({"components": [
        {"type": "VariableBlackboard", "_dictionary": {"@keys/Missing": {"value": 7, "import": true},
            "@keys/Homeless": {"import": true}, "@keys/Score": {"import": true}, "@keys/Lives": 9}},
        {"type": "VariableBlackboardImporter", "_variableBlackboard": "#self"},
        {"type": "GameModeVBImporter", "_importer": "#self"}]})")
                           ->GetComponent<IVariableBlackboard>();
    Step();
    // Drops the messages logged so far, so that the check further down sees those of the import
    // alone.
    TakeInfos();
    Reach("Injected");
    // Compares the variables themselves and not their values: after an import both blackboards
    // hold the same one.
    EXPECT_EQ(local->Get<int>("Score"), services->Get<int>("Score"));
    EXPECT_EQ(local->Get<int>("Lives")->Value(), 9);
    // A failed import leaves the local variable and its value in place. Having no blackboard at
    // all is logged as an info, while a blackboard that lacks the variable is an error.
    EXPECT_EQ(local->Get<int>("Missing")->Value(), 7);
    EXPECT_THAT(TakeInfos(), ElementsAre("Could not imported Homeless (intCVK)"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no variable for Missing")));
}

TEST_F(SyncTest, APusherCopiesOverriddenValuesOnItsKeyAndSharesNothing) {
    const auto object = LoadObject(R"({"components": [
        {"type": "VariableBlackboard", "_overriderLocation": "#self", "_dictionary": {"@keys/Score": 5}},
        {"type": "BoolVBOList", "_variables": {"@keys/End": true}},
        {"type": "VariableBlackboardPusher", "_pushKey": "@keys/Go", "_blackboardKey": "@keys/Services",
         "_baseVariableBlackboard": "#self", "_alsoInitializeVB": true}]})");
    const auto pusher = object->GetComponent<VariableBlackboardPusher>();
    // A key other than the _pushKey must do nothing, so Score in Services is still the 1 from the
    // fixture.
    pusher->Invoke(Content<ActionKey<>>("@keys/Other"));
    EXPECT_EQ(services->Get<int>("Score")->Value(), 1);
    pusher->Invoke(Content<ActionKey<>>("@keys/Go"));
    // Changing the source after the push tells a copy from a shared variable: Services keeps the
    // pushed 5 and does not follow to 6.
    object->GetComponent<IVariableBlackboard>()->Get<int>("Score")->SetValue(6);
    EXPECT_EQ(services->Get<int>("Score")->Value(), 5);
    // End is not in the dictionary but in the override list, so it can reach Services only if the
    // overrides are applied before the push.
    EXPECT_TRUE(services->Get<bool>("End")->Value());
}

TEST_F(SyncTest,
       TheRunningBranchStartsInItsInitialStateFollowsTheFlagsAndRestsInEndingWhileBothAreSet) {
    LoadObjects(R"([{"name": "Hero", "components": [
        {"type": "VariableBlackboard", "_dictionary": {"@keys/Start": false, "@keys/Ending": false}},
        {"type": "MonoActor", "_initializeOnAwake": true, "_actorBlackboard": "#self"},
        {"type": "GameModeRunningBranchStateMachine", "_isGameModeRunningCVK": "@keys/Start", "_isGameModeEndingCVK": "@keys/Ending",
         "_stateInfo": {"InitialState": "#Wait", "RunningState": "#Run", "EndingState": "#Cheer"}}], "children": [
            {"name": "Wait", "components": [{"type": "MonoStateComponent"}]},
            {"name": "Run", "components": [{"type": "MonoStateComponent"}]},
            {"name": "Cheer", "components": [{"type": "MonoStateComponent"}]}]}])");
    const auto branch = Find<GameModeRunningBranchStateMachine>("Hero");
    branch->Initialize({});
    branch->CheckoutEnter(Find<Actor>("Hero"));

    // The rows build on each other, since the machine keeps its state from one to the next. Ending
    // wins while both flags are set, and running alone leads back from Cheer to Run. With both
    // flags off the fourth row stays in Run and does not return to Wait.
    const struct {
        bool running, ending;
        const char* state;
    } steps[] = {{false, false, "Wait"},
                 {true, true, "Cheer"},
                 {true, false, "Run"},
                 {false, false, "Run"},
                 {false, true, "Cheer"}};
    for (const auto& [running, ending, state] : steps) {
        Find<IVariableBlackboard>("Hero")->Get<bool>("Start")->SetValue(running);
        Find<IVariableBlackboard>("Hero")->Get<bool>("Ending")->SetValue(ending);
        // The flags are plain variables, so a frame has to pass before the machine's state is
        // compared with the row.
        Step();
        EXPECT_EQ(branch->GetStateMachine().CurrentState()->Name(), state);
    }
}

TEST_F(SyncTest, TheRunningBranchInitializesAStateThatItNamesTwiceOnlyOnce) {
    LoadObjects(R"([{"name": "Hero", "components": [
        {"type": "VariableBlackboard", "_dictionary": {"@keys/Start": false, "@keys/Ending": false}},
        {"type": "MonoActor", "_initializeOnAwake": true, "_actorBlackboard": "#self"},
        {"type": "GameModeRunningBranchStateMachine", "_isGameModeRunningCVK": "@keys/Start", "_isGameModeEndingCVK": "@keys/Ending",
         "_stateInfo": {"InitialState": "#Wait", "RunningState": "#Play", "EndingState": "#Play"}}], "children": [
            {"name": "Wait", "components": [{"type": "MonoStateComponent"}]},
            {"name": "Play", "components": [{"type": "StateMachineComponent"}]}]}])");
    Find<GameModeRunningBranchStateMachine>("Hero")->Initialize({});
    EXPECT_TRUE(Find<StateMachineComponent>("Play")->IsInitialized());
    // IsInitialized would be true after one call or two, so the empty error list is what shows
    // that Play, named for both running and ending, was not initialized again.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace

}  // namespace QZ::Vorlund::Core
