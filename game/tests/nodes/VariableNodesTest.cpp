/*
 * Checks the nodes that read, write, share, cast and watch blackboard variables, mostly on the
 * knight's blackboard. KnightGraph builds a graph around two common nodes, "board" and "health",
 * and each test adds its own nodes to them. Tests send input to a node, then compare what it gives
 * with the real variable, or read the trail that the Mark nodes left. Many checks are about the
 * identity of a variable object and not just its value, since watchers and shared keys depend on
 * which object they hold.
 */
#include "game/tests/nodes/GameNodeTest.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

namespace {

class VariableNodesTest : public GameNodeTest {
protected:
    VariableNodesTest() { AddKnight(); }

    /// Adds the node "board", which gives the knight's blackboard, and "health", its variable.
    static GraphRig KnightGraph(const std::string& nodes) {
        // `nodes` follows a comma inside a JSON list, so it must hold at least one node and must
        // not begin with a comma. The later strings declare the graph's variables, bind Knight to
        // the actor in the scene, and describe that scene.
        return GraphRig(
            {R"([{"id": "board", "node": "GetVariableBlackboardFromActor", "Actor": "$Knight"},
            {"id": "health", "node": "GetFloatVariable", "IVariableBlackboard": "<board", "Key": "@k/Health"},)" +
                 nodes + "]",
             R"({"Knight": {"type": "Actor"}, "Amount": 4.0,
                "Key": {"type": "floatCVK", "value": "@k/Health"}})",
             R"({"Knight": "#Knight:MonoActor"})",
             R"({"name": "Knight", "extends": "@k/Knight"})"});
    }
    Ref<IVariableBlackboard> Board() { return Find<IVariableBlackboard>("Knight"); }
};

// "Out Changed" marks the watcher's own output, so the trail shows the new value at each change,
// between "on" and "off".
constexpr const char* Watch = R"(
    {"id": "watch", "node": "OnIVariableChanged<float>", "IVariable": "<health",
     "Out Start Listen": {"node": "Mark", "Text": "on"}, "Out Stop Listen": {"node": "Mark", "Text": "off"},
     "Out Changed": {"node": "Mark", "Text": "<watch"}})";

// All four ways of writing must change the value, but a listener hears three of them.
TEST_F(VariableNodesTest, EachSetterWritesAndOnlySetOrCreateIsSilent) {
    const GraphRig graph = KnightGraph(std::string(Watch) + R"(,
        {"id": "typed", "node": "SetFloatVariable", "IVariableBlackboard": "<board", "Key": "@k/Health", "Value Set": "$Amount"},
        {"id": "generic", "node": "SetIVariableValue<float>", "Variable Blackboard": "<board", "Custom Variable Key": "@k/Health", "Value": "$Amount"},
        {"id": "exact", "node": "SetIVariableValueExact<float>", "IVariable": "<health", "Value": "$Amount"},
        {"id": "get", "node": "GetIVariableValue<float>", "Custom Variable Key": "@k/Health",
         "Variable Blackboard": {"node": "GetVariableBlackboard", "Owner": "$Knight"}})");
    graph.Send("watch");
    float amount = 0;
    // Amount is 1, 2, 3 and 4 in turn. The third write goes through "Set Or Create", so the read
    // below gives 3 while the trail goes from 2 to 4.
    for (const char* input : {"typed.Set Value", "generic", "typed.Set Or Create", "exact"}) {
        graph.Variable("Amount")->SetValue(Any(++amount));
        graph.Send(input);
        EXPECT_EQ(graph.Read("get"), Any(amount)) << input;
    }
    EXPECT_EQ(TakeTrail(), "on 1 2 4");
    EXPECT_EQ(graph.Node("typed").Title(), "Set [float]\n[Health]");
}

// Differs from the knight's VariableBlackboard, where the same input is silent: here the variable
// belongs to a GraphBlackboard and its listeners are told.
TEST_F(VariableNodesTest, SetOrCreateOnAGraphBlackboardRaisesItsChangeEvents) {
    const GraphRig graph(
        {R"([{"id": "set", "node": "SetFloatVariable", "IVariableBlackboard": "$Board",
        "Key": "@k/Health", "Value Set": 4.0}])",
         R"({"Board": {"type": "GraphBlackboard"}, "Health": 1.0})",
         R"({"Board": "#Board", "Health": 1.0})", "", "GraphBlackboard"});
    // Fetched through the key from the graph's own blackboard, so the listener sits on the very
    // variable that the node writes.
    const Var<float> health =
        Content<floatCVK>("@k/Health")->Get(graph.owner->GetBlackboard().As<IVariableBlackboard>());
    std::vector<float> heard;
    health->onVariableValueChanged().Add([&](float value) { heard.push_back(value); });
    graph.Send("set.Set Or Create");
    // Writes 4 over 4, which raises nothing; hence one entry in `heard` for two sends.
    graph.Send("set.Set Or Create");
    EXPECT_THAT(heard, ElementsAre(4));
}

// "fetch" leads into "share", which puts the variable found under Health under Shield as well.
// "float" is run just through the output of "int", so its result also shows that a cast giving
// null lets control go on.
TEST_F(VariableNodesTest, SetVariableSharesTheObjectAndCastsKeepOnlyTheirOwnType) {
    const GraphRig graph = KnightGraph(R"(
        {"id": "fetch", "node": "GetActorVariable<float>", "IActor": "$Knight", "Key": "@k/Health", "Out": "share.Set Variable"},
        {"id": "share", "node": "SetFloatVariable", "IVariableBlackboard": "<board", "Key": "@k/Shield", "Variable Set": "<fetch"},
        {"id": "float", "node": "CastVariable<float>", "IVariable Boxed": "<health", "Casted Key": "@k/Health"},
        {"id": "int", "node": "CastVariable<int>", "IVariable Boxed": "<health", "Casted Key": "@k/Coins", "Out": "float"})");
    graph.Send("fetch");
    graph.Send("int");
    // Compares the variables themselves: both keys now hold one object, so a write through either
    // is seen through both.
    EXPECT_EQ(Board()->Get<float>("Shield"), Board()->Get<float>("Health"));
    EXPECT_EQ(graph.Read("float"), graph.Read("health.Variable"));
    EXPECT_TRUE(graph.Read("int").IsNull());
}

// "Variable Set" is left unconnected. The refusal must stop the flow, so no "shared" mark appears,
// and must leave the old variable in place.
TEST_F(VariableNodesTest, SetVariableWithNoVariableIsRefusedAndTheKeyKeepsItsOwn) {
    const GraphRig graph = KnightGraph(R"(
        {"id": "share", "node": "SetFloatVariable", "IVariableBlackboard": "<board", "Key": "@k/Health",
         "Out Set Variable": {"node": "Mark", "Text": "shared"}})");
    const Var<float> health = Board()->Get<float>("Health");
    graph.Send("share.Set Variable");
    EXPECT_THAT(TakeErrors(), ElementsAre("Variable Set gives no variable of float"));
    EXPECT_EQ(TakeTrail(), "");
    EXPECT_EQ(Board()->Get<float>("Health"), health);
}

TEST_F(VariableNodesTest, ACastReadsItsCastedKeyAndFailsWithoutOne) {
    const GraphRig graph = KnightGraph(R"(
        {"id": "cast", "node": "CastVariable<float>", "IVariable Boxed": "<health", "Casted Key": "$Key",
         "Out": {"node": "Mark", "Text": "cast"}})");
    graph.Send("cast");
    EXPECT_EQ(TakeTrail(), "cast");
    // Kept to show below that a failed run does not clear the earlier result.
    const Any cast = graph.Read("cast");
    EXPECT_EQ(cast, graph.Read("health.Variable"));

    // A null key, unlike a key of the wrong type, is an error: the output is not followed, and the
    // node goes on giving what it last cast.
    graph.Variable("Key")->SetValue(Any(Ref<floatCVK>()));
    graph.Send("cast");
    EXPECT_THAT(TakeErrors(), ElementsAre("Casted Key gives no key"));
    EXPECT_EQ(TakeTrail(), "");
    EXPECT_EQ(graph.Read("cast"), cast);
}

TEST_F(VariableNodesTest, AWatcherHasOneSubscriptionAndLeavesTheVariableThatItJoined) {
    const GraphRig graph = KnightGraph(Watch);
    const Var<float> health = Board()->Get<float>("Health");
    // Stopping before any start leaves no mark, and the second start adds neither a mark nor a
    // second subscription.
    for (const char* input : {"watch.Stop Listen", "watch", "watch"}) graph.Send(input);
    // While the graph is stopped the watcher is deaf, so the 1 written next is missing from the
    // trail.
    graph.owner->StopGraph();
    health->SetValue(1);
    graph.owner->StartGraph();
    // Starting and restarting must bring the subscription back once, not twice. The first 2 is
    // then heard a single time, and the second 2 is no change.
    graph.Restart();
    health->SetValue(2);
    health->SetValue(2);
    EXPECT_EQ(TakeTrail(), "on 2");

    const auto key = Content<floatCVK>("@k/Health");
    // The key now leads to a new variable while the watcher is still subscribed to the old one.
    // Stopping must leave the variable it joined, not look the key up again, or the 3 written to
    // the old one would still be heard.
    Board()->ReplaceOrCreateAdd(key, key->CreateVariable());
    graph.Send("watch.Stop Listen");
    health->SetValue(3);
    EXPECT_EQ(TakeTrail(), "off");
}

// Types are checked while the graph loads, for a key written into a port as well as for a
// connection between two nodes. The message names the port and both types.
TEST_F(VariableNodesTest, KeysAndVariablesOfAnotherTypeFailTheLoad) {
    EXPECT_THAT(
        GraphMistakes(
            R"([{"id": "n", "node": "GetIVariableValue<int>", "Custom Variable Key": "@k/Health"}])"),
        HasSubstr("n.Custom Variable Key: expected a key of int, found Health"));
    EXPECT_THAT(
        GraphMistakes(
            R"([{"id": "n", "node": "OnIVariableChanged<int>", "IVariable": {"id": "m", "node": "GetFloatVariable"}}])"),
        HasSubstr("n.IVariable: expected IVariable<int>, but m.Variable gives IVariable<float>"));
}

TEST_F(VariableNodesTest, GlobalBlackboardsAreFoundByKey) {
    const GraphRig graph = KnightGraph(R"(
        {"id": "known", "node": "GetGlobalBlackboard", "Blackboard Key": "@k/Level"},
        {"id": "also", "node": "GetGlobalVariableBlackboard", "Key": "@k/Level"},
        {"id": "absent", "node": "GetGlobalVariableBlackboard", "Key": "@k/Absent"})");
    // Both kinds of node must find this one entry. Absent is never added, so reading it gives null
    // and the single error expected below.
    GlobalBlackboardKeeper::Add(Content<BlackboardKey>("@k/Level"), Board());
    EXPECT_EQ(graph.Read("known"), Any(Board()));
    EXPECT_EQ(graph.Read("also"), Any(Board()));
    EXPECT_TRUE(graph.Read("absent").IsNull());
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no global vb with key Absent (BlackboardKey)"));
}

}  // namespace

}  // namespace QZ::Game
