/*
 * Sends flow through small graphs written as JSON and checks what comes out. A GraphRig takes the
 * node list and then the variables; a test changes variables, names a node by its id to Send to
 * it, and lets frames pass with Step. Mark nodes write their text to a trail, which TakeTrail
 * hands over and clears, so a later check sees just what came after the former one. The trail
 * keeps the order of firing, so the order of words in an expected text is part of what is tested.
 */
#include "vorlund-weave/tests/support/NodeTest.h"

namespace QZ::Vorlund::Weave {

namespace {

/// Its "Value" is false, then true, and so on, one for each read.
class Flicker : public FlowNode {
    void RegisterPorts() override {
        // The remainder is taken before the count goes up: the first read computes 0 % 2 and gives
        // false, the second 1 % 2 and gives true. An extra read by the node under test would shift
        // the sequence.
        AddValueOutput<bool>("Value", [this] { return _reads++ % 2 == 1; });
    }

    int _reads = 0;
};

class FlowNodesTest : public NodeTest {
protected:
    // Graphs name node types by text, so Flicker has to be registered before a test body builds
    // its rig.
    FlowNodesTest() { types.Add<Flicker>(); }
};

TEST_F(FlowNodesTest, ASwitchFiresEveryEqualCaseByTheRulesOfItsType) {
    const float nan = std::nanf("");
    // A NaN differs from itself under ==, yet float, Quaternion, Color and Rect count it as equal
    // here, while Vector3 does not and falls to the default. An empty GameObject matches no case
    // either, although both cases are just as empty.
    const std::tuple<std::string, Any, std::string> cases[] = {
        {"int", Any(4), "0 1"},
        {"float", Any(nan), "0 1"},
        {"Quaternion", Any(Quaternion(nan, 0, 0, 1)), "0 1"},
        {"Color", Any(Color{nan, 0, 0, 1}), "0 1"},
        {"Rect", Any(Rect{nan}), "0 1"},
        {"Vector3", Any(Vector3(nan, 0, 0)), "default"},
        {"GameObject", Any(), "default"}};
    for (const auto& [type, value, trail] : cases) {
        // Both cases read the same variable as the value, so a miss comes from the type's own rule
        // of equality. The trail "0 1" shows that the switch goes on past its first match.
        const GraphRig graph(
            {R"([{"id": "n", "node": "SwitchObject<)" + type + R"(>", "caseCount": 2,
            "Value": "$V", "Case 0": "$V", "Case 1": "$V", "Default": {"node": "Mark", "Text": "default"},
            "0": {"node": "Mark", "Text": 0}, "1": {"node": "Mark", "Text": 1}}])",
             R"({"V": {"type": ")" + type + "\"}}"});
        // JSON has no way to write NaN, so the variable is declared by type alone and filled
        // before the flow is sent.
        graph.Variable("V")->SetValue(value);
        graph.Send("n");
        EXPECT_EQ(TakeTrail(), trail) << type;
    }
}

TEST_F(FlowNodesTest, ASwitchRefusesACaseCountBelowZeroOrAboveAThousand) {
    // -1 and 1001 lie one step outside the range. Doubled braces are how fmt writes a single
    // brace, so just the inner pair takes the count.
    for (const int count : {-1, 1001, 2000000000}) {
        EXPECT_THAT(GraphMistakes(fmt::format(
                        R"([{{"node": "SwitchObject<int>", "caseCount": {}}}])", count)),
                    HasSubstr("caseCount must be from 0 to 1000"))
            << count;
    }
    // The upper bound itself belongs to the range.
    EXPECT_EQ(GraphMistakes(R"([{"node": "SwitchObject<int>", "caseCount": 1000}])"), "");
}

TEST_F(FlowNodesTest, AWaitForAConditionFinishesOnceForTheLastFlow) {
    const GraphRig graph(
        {R"([{"id": "wait", "node": "WaitForCondition", "Condition": "$Go", "Expected": true,
        "Out Start": {"node": "Mark", "Text": "start"}, "Out Finished": {"node": "Mark", "Text": "end"}}])",
         R"({"Go": false})"});
    graph.Send("wait");
    // This arrives while the node still waits: it marks another start but adds no second wait, so
    // one end follows for two flows.
    graph.Send("wait");
    Step(3);
    // Setting the variable does not finish the wait by itself; the node notices in a later frame.
    graph.Variable("Go")->SetValue(Any(true));
    EXPECT_EQ(TakeTrail(), "start start");
    Step(3);
    EXPECT_EQ(TakeTrail(), "end");
    // Go is still true, so this wait finishes inside the Send, with no frame between.
    graph.Send("wait");
    EXPECT_EQ(TakeTrail(), "start end");
}

TEST_F(FlowNodesTest, AWaitLooksAgainAtOnceAndThenOnceEachFrame) {
    const GraphRig graph(
        {R"([{"id": "wait", "node": "WaitForCondition", "Condition": {"node": "Flicker"}, "Expected": true,
        "Out Start": {"node": "Mark", "Text": "start"}, "Out Finished": {"node": "Mark", "Text": "end"}},
        {"id": "slow", "node": "WaitForCondition", "Condition": "$Go", "Expected": true,
        "Out Finished": {"node": "Mark", "Text": "slow"}}])",
         R"({"Go": false})"});
    // Flicker gives false and then true, so an end within this Send means that the node read its
    // condition a second time before a frame passed.
    graph.Send("wait");
    EXPECT_EQ(TakeTrail(), "start end");

    graph.Send("slow");
    Step();
    // The change comes after the frame in which the node last looked, so it takes the next Step to
    // be seen.
    graph.Variable("Go")->SetValue(Any(true));
    EXPECT_EQ(TakeTrail(), "");
    Step();
    EXPECT_EQ(TakeTrail(), "slow");
}

TEST_F(FlowNodesTest, AWaitEndsWithTheSceneOfItsGraph) {
    const GraphRig graph(
        {R"([{"id": "wait", "node": "WaitForCondition", "Condition": "$Go", "Expected": true,
        "Out Finished": {"node": "Mark", "Text": "end"}}])",
         R"({"Go": false})"});
    graph.Send("wait");
    // The condition is met before the unload, so the wait would end in the next frame if the scene
    // stayed.
    graph.Variable("Go")->SetValue(Any(true));
    Service<SceneManager>().UnloadAsync(graph.owner->GetGameObject()->GetScene()->Name());
    Step(2);
    // The reference turns false once the graph's object has gone with its scene.
    EXPECT_FALSE(graph.owner);
    EXPECT_EQ(TakeTrail(), "");
}

TEST_F(FlowNodesTest, ScenesLoadOneAtATimeAndAnUnknownNameLeavesTheNodeIdle) {
    AddContent("scenes/s.json", R"({"name": "Street", "objects": [{"name": "Lamp"}]})");
    const GraphRig graph({R"([
        {"id": "load", "node": "LoadSceneAdditiveNode", "Scene Name": "$Scene",
         "Started": {"node": "Mark", "Text": "started"}, "While Loading": {"node": "Mark", "Text": "<load"},
         "Finished": {"node": "Mark", "Text": "<load.Load Progress"}},
        {"id": "unload", "node": "UnloadSceneAdditiveNode", "Scene Name": "$Scene",
         "Finished": {"node": "Mark", "Text": "<unload.Unload Progress"}}])",
                          R"({"Scene": "Nowhere"})"});
    // Both nodes fail on the name Nowhere and stay ready, so the same load node can take Street
    // afterwards. The Send after that meets a load under way and is refused.
    graph.Send("load");
    graph.Send("unload");
    graph.Variable("Scene")->SetValue("Street");
    graph.Send("load");
    graph.Send("load");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Nowhere"), HasSubstr("Nowhere"), "Already loading"));
    Step(2);
    // While Loading fires before Started, with a progress of 0, and Finished reads 1. One
    // "started" for two sends shows that the refused load left the running one alone.
    EXPECT_EQ(TakeTrail(), "0 started 1");
    EXPECT_TRUE(FindGameObject("Lamp"));

    graph.Send("unload");
    Step(2);
    EXPECT_EQ(TakeTrail(), "1");
    EXPECT_FALSE(FindGameObject("Lamp"));
}

TEST_F(FlowNodesTest, LevelsWrapRoundAndIndicesAreClamped) {
    AddContent("scenes/levels.json",
               R"([{"name": "a", "objects": []}, {"name": "b", "objects": []},
                   {"name": "c", "objects": []}])");
    const GraphRig graph(
        {R"([
        {"id": "get", "node": "GetLevelNode", "Level Config": "$Levels", "Current Level Index": "$Index",
         "Out": [{"node": "Mark", "Text": "<get"}]},
        {"id": "next", "node": "IncreaseLevelNode", "Level List Config": "$Levels",
         "LevelIndex": "$Index", "LevelCount": "$Count", "Out": [{"node": "Mark", "Text": "$Count"}, "get"]}])",
         R"({"Index": -2, "Count": 0, "Empty": {"type": "LevelListConfig", "value": {}},
            "Levels": {"type": "LevelListConfig", "value": {"_levelScenes": ["a", "b", "c"]}}})"});
    graph.Send("get");
    graph.Variable("Index")->SetValue(Any(7));
    // The earlier get clamped -2 to 0 and gave a; this one clamps 7 to 2 and gives c. The first
    // next then lands on index 0, since 7 lies past the end; a bare (7 + 1) % 3 would be 2 and
    // give c. Count is the new index plus one, so it runs 1, 2, 3, 1.
    for (const char* input : {"get", "next", "next", "next", "next"}) graph.Send(input);
    EXPECT_EQ(TakeTrail(), "a c 1 a 2 b 3 c 1 a");

    // An empty list leaves no index to clamp or wrap to, so both nodes report it instead of going
    // on.
    graph.Variable("Levels")->SetValue(graph.Variable("Empty")->Value());
    graph.Send("get");
    graph.Send("next");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is empty"), HasSubstr("is empty")));
    EXPECT_EQ(TakeTrail(), "");
}

TEST_F(FlowNodesTest, AReadyContextFiresOnceAndItsFlowFindsLaterNodesInjected) {
    const GraphRig graph =
        InjectedGraph(R"([
        {"node": "OnSceneContextReady", "Scene Context": "$Context", "Out Ready": "slow"},
        {"id": "slow", "node": "SetTimeScale", "Container": "$DiContainer", "Time Scale": 0.5,
         "Out": {"node": "Mark", "Text": {"node": "IsSceneContextInitialized", "Scene Context": "$Context"}}},
        {"id": "inject", "node": "InjectBBVariableNode<DiContainer>", "Container": "$DiContainer",
         "Injected": "$Copy"}])",
                      R"(, "Context": {"type": "SceneContext"}, "Copy": {"type": "DiContainer"})",
                      R"(, "Context": "#Context:SceneContext")");
    // The ready node stands before the nodes it leads to. A single "true" and the scale of 0.5
    // mean that its flow waited until the slow node had its container.
    graph.Restart();
    EXPECT_EQ(TakeTrail(), "true");
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    // Nothing is sent to the inject node: the injection itself fills Copy.
    EXPECT_EQ(graph.Variable("Copy")->Value(), Any(Find<SceneContext>("Context")->Container()));
    EXPECT_EQ(graph.Node("slow").Title(), "[Bound]\nSetTimeScale");
    EXPECT_EQ(graph.Node("inject").Title(), "-> INJECT $Copy\n[Bound]");
}

TEST_F(FlowNodesTest, AnInjectedNodeWithoutAContainerSaysSo) {
    // No flow is sent: the lack of a container is reported as the graph comes up, and the title
    // shows it too.
    const GraphRig graph({R"([{"id": "n", "node": "SetTimeScale"}])"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Container is empty")));
    EXPECT_EQ(graph.Node("n").Title(), "[CONTAINER NULL]\nSetTimeScale");
}

}  // namespace

}  // namespace QZ::Vorlund::Weave
