/*
 * Runs small graphs of actor nodes against real components and reads the result from a trail that
 * Mark nodes write. A graph is given as JSON with its nodes, its declared variables, the values
 * bound to them and, where needed, an extra object; a test then sends a flow into a node by id, or
 * reads a value from one, and compares. The knight added by the fixture serves as the actor, group
 * member and owner of states.
 */
#include "game/nodes/states/FlowControllerState.h"
#include "game/tests/nodes/GameNodeTest.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/registries/ModelRegistries.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-weave/hosting/FlowControllerStates.h"

namespace QZ::Game {

namespace {

class ActorNodesTest : public GameNodeTest {
protected:
    ActorNodesTest() { AddKnight(); }
};

TEST_F(ActorNodesTest, OnlyAnActorThatPassesEveryCheckIsDetected) {
    // Each case holds the value of the GameObject port followed by the other ports, and the trail
    // expected. An empty trail means that the flow did not leave through Out. The first and third
    // cases differ only in RequireTagContainer: without it, the unmatched tag Flying does not keep
    // the knight from being detected. The fourth shows that the faction's name is compared with
    // regard to case.
    const std::pair<std::string, std::string> cases[] = {
        {R"("$Knight", "FactionCVK": "@k/Faction", "Faction": "Blue", "Required Object Tag": "Flying")",
         "Knight"},
        {R"("$Knight", "FactionCVK": "@k/Faction", "Faction": "Blue", "Required Object Tag": "Armed", "RequireTagContainer": true)",
         "Knight"},
        {R"("$Knight", "FactionCVK": "@k/Faction", "Faction": "Blue", "Required Object Tag": "Flying", "RequireTagContainer": true)",
         ""},
        {R"("$Knight", "FactionCVK": "@k/Faction", "Faction": "blue")", ""},
        {R"("$Knight", "FactionCVK": "@k/Clan")", ""},
        {R"("$Rock", "FactionCVK": "@k/Faction", "Faction": "Blue")", ""}};
    for (const auto& [ports, trail] : cases) {
        // The rig is a temporary, gone at the end of the statement, so each case starts with a new
        // graph and a new knight.
        GraphRig(
            {R"([{"id": "n", "node": "DetectActor", "Out": {"node": "Mark", "Text": "<n"}, "GameObject": )" +
                 ports + "}]",
             R"({"Knight": {"type": "GameObject"}, "Rock": {"type": "GameObject"}})",
             R"({"Knight": "#Knight", "Rock": "#self"})",
             R"({"name": "Knight", "extends": "@k/Knight"})"})
            .Send("n");
        EXPECT_EQ(TakeTrail(), trail) << ports;
    }
}

TEST_F(ActorNodesTest, AGroupReportsALeaverOnceAndStatesAreEnteredForAnActor) {
    const GraphRig graph(
        {R"([
        {"id": "left", "node": "ActorGroupOnRemoveActor", "target": "$Group", "Out Removed": [
            {"node": "Mark", "Text": "<left"}, {"node": "Mark", "Text": {"node": "ActorGroupActorCount", "Actor Group": "$Group"}}]},
        {"id": "start", "node": "StartIActorState", "IActorState": "$State", "Owner": {"node": "GetActor", "GameObject": "$Knight"}},
        {"id": "stop", "node": "StopIActorState", "IActorState": "$State"}])",
         R"({"Group": {"type": "ActorGroup"}, "State": {"type": "IActorState"}, "Knight": {"type": "GameObject"}})",
         R"({"Group": "#Knight:ActorGroup", "State": "#Knight:MonoStateComponent", "Knight": "#Knight"})",
         R"({"name": "Knight", "extends": "@k/Knight", "components": [
            {"type": "ActorGroup", "_actorList": ["#self"]}, {"type": "MonoStateComponent"}]})"});
    graph.Restart();
    Find<ActorGroup>("Knight")->RemoveActor(Find<Actor>("Knight"));
    // The count is already 0 when the event comes, so the actor is out of the list before the
    // group reports it. A second report would lengthen the trail.
    EXPECT_EQ(TakeTrail(), "Knight 0");

    graph.Send("start");
    EXPECT_TRUE(Find<IActorState>("Knight")->IsRunning());
    graph.Send("stop");
    EXPECT_FALSE(Find<IActorState>("Knight")->IsRunning());
}

TEST_F(ActorNodesTest, RegisteredObjectsAreReadFromTheLiveList) {
    const GraphRig graph = InjectedGraph(R"([
        {"id": "list", "node": "GetGameObjectList", "Container": "$DiContainer", "Type": "@k/Foe"},
        {"id": "at", "node": "GetGameObjectFromList", "Container": "$DiContainer", "Type": "@k/Foe", "Index": "$Index"}])",
                                         R"(, "Index": 0)");
    // Before anything is registered under the key, both nodes give null rather than an empty list
    // or an error.
    EXPECT_TRUE(graph.Read("list").IsNull() && graph.Read("at").IsNull());
    const auto registry = Resolve<IModelGameObjectRegistry>();
    registry->Register(Content<GameObjectKey>("@k/Foe"), CreateGameObject("A"));
    const auto list = graph.Read("list").As<SharedList<Ref<GameObject>>>();
    registry->Register(Content<GameObjectKey>("@k/Foe"), CreateGameObject("B"));
    // The list was read when it held A alone. It has grown to 2 without being read again, so the
    // node hands out the registry's own shared list and not a copy.
    EXPECT_EQ(list->size(), 2u);
    // Indexes on either side of the list, -1 and 2, must give nothing, as an empty text. The first
    // pair spells out its type, from which the compiler takes the type of the braced ones after
    // it.
    for (const auto& [index, name] : {std::pair{-1, ""}, {0, "A"}, {1, "B"}, {2, ""}}) {
        graph.Variable("Index")->SetValue(Any(index));
        EXPECT_EQ(DisplayText(graph.Read("at")), name);
    }
}

TEST_F(ActorNodesTest, TheGamesFlowControllerStateStandsBesideTheFrameworksAndRunsAGraphAlike) {
    AddContent("k/hello.json", R"({"type": "FlowScript", "name": "Hello",
        "nodes": [{"node": "OnStart", "Out": {"node": "Mark", "Text": "hi"}}]})");
    // Automatic start is off, so that the graph runs only when a state is entered. The two states
    // share a plain name, and the game's is told apart by its Game:: prefix.
    const Ref<GameObject> host = LoadObject(R"({"name": "Host", "components": [
        {"type": "MonoActor"}, {"type": "FlowScriptController", "graph": "@k/Hello", "autoStart": false},
        {"type": "Game::FlowControllerState", "_flowScriptController": "#self"},
        {"type": "FlowControllerState", "_flowScriptController": "#self"}]})");
    // The game's state is one of the framework's kind, so both are found under the framework's.
    const auto both = host->GetComponents<Vorlund::Weave::FlowControllerState>();
    ASSERT_EQ(both.size(), 2u);
    ASSERT_EQ(host->GetComponents<FlowControllerState>().size(), 1u);
    // The unqualified name means the game's class here. The components come back in the order in
    // which they were listed, so the game's is the first, and both sides are brought to a common
    // base to be compared.
    EXPECT_EQ(both[0].As<MonoStateComponent>(),
              host->GetComponent<FlowControllerState>().As<MonoStateComponent>());
    const Ref<MonoStateComponent> states[] = {both[0].As<MonoStateComponent>(),
                                              both[1].As<MonoStateComponent>()};
    // The states drive the same controller one after the other. The first must stop the graph on
    // exit, so that entering the second starts it afresh and writes its own greeting.
    for (const Ref<MonoStateComponent>& state : states) {
        state->CheckoutEnter(host->GetComponent<Actor>());
        EXPECT_EQ(TakeTrail(), "hi");
        EXPECT_TRUE(host->GetComponent<GraphOwner>()->IsRunning());
        state->CheckoutExit();
        EXPECT_FALSE(host->GetComponent<GraphOwner>()->IsRunning());
    }
}

}  // namespace

}  // namespace QZ::Game
