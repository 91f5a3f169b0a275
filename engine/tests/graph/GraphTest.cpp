/*
 * Loads small node graphs from JSON, lets them run and compares what they leave behind: the trail
 * of texts from Mark nodes, a value read from a port, or the text of a mistake. Flow runs from
 * OnStart through the Out ports, while values are computed when a node reads them. TakeTrail
 * empties the trail as it returns it, so an expectation covers what happened since the previous
 * one.
 */
#include "engine/tests/support/GraphRig.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GraphTest : public WorldTest {
protected:
    // Mark has to be registered before a test builds a graph whose JSON names it.
    GraphTest() { types.Add<Mark>(); }
};

TEST_F(GraphTest, RunsStepsInOrderAndComputesValuesWhenTheyAreRead) {
    // N goes 0, 1, 2, 3: the branch leads back to count while N < 2.5, marking 1, 2 and 3. At 3 it
    // takes False, where reading next computes N + 1 afresh and marks 4. A doubled $ gives a
    // literal one, hence $done.
    const GraphRig graph({.nodes = R"([
        {"node": "OnStart", "Out": ["count", {"node": "Mark", "Text": "$$done"}]},
        {"id": "count", "node": "SetVariable", "Variable": "$N",
         "Value": {"id": "next", "node": "Calculate<int>", "A": "$N", "op": "+", "B": 1},
         "Out": [{"node": "Mark", "Text": "$N"},
                 {"node": "Branch", "True": "count.In", "False": {"node": "Mark", "Text": "<next"},
                  "Condition": {"node": "Compare<float>", "A": "$N", "op": "<", "B": 2.5}}]}])",
                          .variables = R"({"N": 0})"});
    EXPECT_EQ(TakeTrail(), "1 2 3 4 $done");
    // Starting a graph that already runs does nothing.
    graph.owner->StartGraph();
    EXPECT_EQ(TakeTrail(), "");
    // N keeps its 3 over the restart, so a single pass marks 4 and then 5.
    graph.Restart();
    EXPECT_EQ(TakeTrail(), "4 5 $done");
}

TEST_F(GraphTest, OperatorsGiveTheirResults) {
    // Integer division drops the fraction, 7 / 2 = 3, and a product beyond the int range, here
    // 4000000000, stops at the largest int instead of wrapping.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Calculate<int>", "A": 7, "op": "/", "B": 2)", "3"},
        {R"("Calculate<int>", "A": 2000000000, "op": "*", "B": 2)", "2147483647"},
        {R"("Calculate<float>", "A": 1, "op": "-", "B": 2.5)", "-1.5"},
        {R"("Compare<int>", "A": 2, "op": ">=", "B": 2)", "true"},
        {R"("Compare<int>", "A": 2, "op": ">", "B": 2)", "false"},
        {R"("Compare<string>", "A": "a", "op": "!=", "B": "b")", "true"},
        {R"("And", "A": true, "B": {"node": "Not", "A": true})", "false"},
        {R"("Or", "A": false, "B": true)", "true"}};
    for (const auto& [node, result] : cases) {
        const GraphRig graph({R"([{"id": "n", "node": )" + node + "}]"});
        EXPECT_EQ(DisplayText(graph.Read("n.Result")), result) << node;
    }
}

TEST_F(GraphTest, CallsMethodsOnWhatTheSceneGives) {
    // Door declares just a type; the scene entry binds it to the object Gate.
    const GraphRig graph({.nodes = R"([{"node": "OnStart", "Out": [
        {"node": "CallMethod<GameObject>", "method": "SetActive", "Target": "$Door", "Arg1": false},
        {"node": "Mark",
         "Text": {"node": "ReadMethod<Object>", "method": "Name", "Target": "$Door"}}]}])",
                          .variables = R"({"Door": {"type": "GameObject"}})",
                          .scene = R"({"Door": "#Gate"})",
                          .objects = R"({"name": "Gate"})"});
    EXPECT_FALSE(Find("Gate")->ActiveSelf());
    EXPECT_EQ(TakeTrail(), "Gate");
}

TEST_F(GraphTest, AWaitStartsOverAndEndsWithItsGraph) {
    const GraphRig graph(
        {R"([{"id": "wait", "node": "Wait", "Seconds": 1, "Out": {"node": "Mark", "Text": 1}}])"});
    graph.Send("wait");
    RunFor(0.6f);
    // The second signal makes the wait count from zero, so nothing is marked 1.2 s after the
    // first. Later one mark appears, not one per signal.
    graph.Send("wait");
    RunFor(0.6f);
    EXPECT_EQ(TakeTrail(), "");
    RunFor(2);
    EXPECT_EQ(TakeTrail(), "1");

    graph.Send("wait");
    graph.Restart();
    RunFor(2);
    EXPECT_EQ(TakeTrail(), "");
}

TEST_F(GraphTest, AnErrorEndsItsFlowOnlyAndNamesTheNode) {
    // Four separate flows start. The first divides with both operands unset, the second is a
    // Sequence that leads back into itself, the third a Not that reads its own result, and the
    // last must run in spite of them.
    const GraphRig graph({R"([
        {"node": "OnStart", "Out": [
            {"node": "Mark", "Text": {"id": "div", "node": "Calculate<int>", "op": "/"}},
            {"node": "Mark", "Text": "lost"}]},
        {"node": "OnStart", "Out": {"id": "loop", "node": "Sequence", "Out": ["loop", "loop"]}},
        {"node": "OnStart", "Out": {"node": "Mark", "Text": {"id": "not", "node": "Not", "A": "<not"}}},
        {"node": "OnStart", "Out": {"node": "Mark", "Text": "fine"}}])"});
    EXPECT_EQ(TakeTrail(), "fine");
    ASSERT_EQ(log.lines.size(), 3u);
    // The error is placed at div, which failed, and not at the Mark that was reading it.
    EXPECT_EQ(log.lines[0].where, "graph G1 of G1Owner, node div (Calculate)");
    EXPECT_THAT(log.lines[1].where, HasSubstr("node loop"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Division by zero", HasSubstr("without end"),
                                          HasSubstr("without end")));
}

TEST_F(GraphTest, MistakesNameTheGraphTheNodeAndThePort) {
    // A pair holds the rest of a node's JSON after its "node" key and a part of the message it
    // must cause. A node without an id is named by its path, as in n/Out[0].
    const std::pair<std::string, std::string> cases[] = {
        {R"("Wait", "Second": 1)",
         R"(G1.n: no value input, flow output or field "Second"; did you mean "Seconds"?)"},
        {R"("Wait", "Out": "n.Cancl")",
         R"(n.Out: no flow input of n "Cancl"; did you mean "Cancel"?)"},
        {R"("Wait", "Out": "m")", R"(n.Out: no node "m")"},
        {R"("Wait", "Seconds": {"id": "m", "node": "Not"})",
         "n.Seconds: expected float, but m.Result gives bool"},
        {R"("Wait", "Seconds": "<n")", "n.Seconds: n has no value output"},
        {R"("Wait", "Seconds": "$Flag")", "n.Seconds: expected float, but $Flag is bool"},
        {R"("Wait", "Seconds": "$Flg")", R"(n.Seconds: no variable "Flg")"},
        {R"("Wait", "Seconds": true)", "n.Seconds: expected a number"},
        {R"("Wait", "Out": [{"node": "Wat"}])", R"(n/Out[0]: no type "Wat")"},
        {R"("Wait", "Out": {"id": "n", "node": "Wait"})", "n: two nodes have this id"},
        {R"("Compare")", "n: Compare needs a type"},
        {R"("Compare<bool>", "op": "<")", "must be one of == !="},
        {R"("SetVariable", "Variable": 3)", "n: this node needs a \"Variable\""},
        {R"("CallMethod<GameObject>", "method": "SetActiv")", R"(did you mean "SetActive"?)"},
        {R"("CallMethod<Transform>", "method": "Name", "Target": "$Door")",
         "n.Target: expected Transform, but $Door is GameObject"}};
    for (const auto& [node, mistake] : cases) {
        const std::string found =
            GraphMistakes(R"([{"id": "n", "node": )" + node + "}]",
                          R"({"Flag": true, "Door": {"type": "GameObject"}})");
        EXPECT_THAT(found, HasSubstr(mistake));
        EXPECT_EQ(found.find('\n'), std::string::npos) << found;
    }
}

TEST_F(GraphTest, ABlackboardMustGiveWhatTheGraphDeclares) {
    // N is declared with a number, but the third text offers a string for it.
    EXPECT_THROW(GraphRig({"[]", R"({"N": 1.5})", R"({"N": "text"})"}), ContentError);
}

TEST_F(GraphTest, EachCopyOfATemplateRunsItsOwnGraphWhileItIsEnabled) {
    AddContent("t/t.json", R"([
        {"type": "FlowScript", "name": "Count", "variables": {"N": 0, "Me": {"type": "GameObject"}},
         "nodes": [{"node": "OnStart", "Out": {"node": "SetVariable", "Variable": "$N",
                    "Value": {"node": "Calculate<int>", "A": "$N", "op": "+", "B": 1},
                    "Out": [{"node": "Mark", "Text": "$Me"}, {"node": "Mark", "Text": "$N"}]}}]},
        {"name": "Counter", "components": [
            {"type": "FlowScriptController", "graph": "@t/Count"},
            {"type": "Blackboard", "globalName": "Tally", "variables": {"Me": "#self"}}]}])");
    const Ref<GameObject> a = Instantiate(Content<GameObject>("@t/Counter"));
    const Ref<GameObject> b = Instantiate(Content<GameObject>("@t/Counter"));
    // OnStart waits for the next Step, so the new names are in place when the graphs mark $Me.
    a->SetName("a");
    b->SetName("b");
    Step();
    EXPECT_EQ(TakeTrail(), "a 1 b 1");
    a->SetActive(false);
    EXPECT_FALSE(a->GetComponent<GraphOwner>()->IsRunning());
    // The graph starts again within this call, without a Step, and its own N goes on from 1 to 2.
    a->SetActive(true);
    EXPECT_EQ(TakeTrail(), "a 2");

    // Both copies share the global name. The later copy answers to it, although a was enabled more
    // recently, and once b is gone the name falls back to a.
    EXPECT_EQ(Blackboard::FindGlobal("Tally")->Name(), "b");
    DestroyImmediate(b);
    EXPECT_EQ(Blackboard::FindGlobal("Tally")->Name(), "a");
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
