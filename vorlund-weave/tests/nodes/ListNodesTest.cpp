/*
 * Works the list nodes on shared lists held in graph variables, both the plain List and the
 * CallbackedList, which also tells listeners of its changes. A list of the wrong type is refused
 * while the graph loads, whereas a missing list or element is reported when the flow reaches the
 * node. Several tests take the Shared list out of its variable and change it directly, to tell the
 * list that a listener joined from the one the variable holds now. Being registered outlasts a
 * stop of the graph: the node lets go of its list and joins again at the next start.
 */
#include "engine/physics/Rigidbody.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/foundation/collections/CallbackedList.h"
#include "vorlund-weave/tests/support/NodeTest.h"

namespace QZ::Vorlund::Weave {

namespace {

using ListNodesTest = NodeTest;

// Makes one graph text serve many types: with int, AddIListElement<T> becomes
// AddIListElement<int>.
std::string WithType(std::string text, const std::string& type) {
    // The search begins again from the front after a replacement and ends when no marker is left.
    // The offset of 1 skips the opening bracket, so both brackets stay and just the letter is
    // swapped.
    for (std::size_t at; (at = text.find("<T>")) != std::string::npos;)
        text.replace(at + 1, 1, type);
    return text;
}

/// Each value type with a value that is not its default.
const std::pair<std::string, std::string> Samples[] = {{"bool", "true"},
                                                       {"int", "3"},
                                                       {"float", "2.5"},
                                                       {"string", R"("text")"},
                                                       {"GameObject", R"("@t/Prop")"},
                                                       {"Vector2", "[1, 2]"},
                                                       {"Vector3", "[1, 2, 3]"},
                                                       {"Vector4", "[1, 2, 3, 4]"},
                                                       {"Quaternion", "[0, 90, 0]"},
                                                       {"Color", "[1, 0.5, 0]"},
                                                       {"Rect", "[1, 2, 3, 4]"},
                                                       {"Bounds", R"({"center": [1, 2, 3]})"},
                                                       {"Ray", R"({"origin": [1, 2, 3]})"},
                                                       {"RaycastHit", R"({"distance": 1})"},
                                                       {"RaycastHit2D", R"({"distance": 1})"},
                                                       {"ContactPoint", R"({"separation": 1})"},
                                                       {"ContactPoint2D", R"({"separation": 1})"},
                                                       {"Keyframe", "[1, 2]"},
                                                       {"LayerMask", R"("Everything")"}};

// The samples must differ from the default of their type: the switch fires every equal case, so a
// default sample would match Case 0 as well and add "blank" to the trail.
TEST_F(ListNodesTest, BothKindsOfListAndTheSwitchWorkOnEveryValueType) {
    // The GameObject sample points at this content, so it has to exist before a rig loads it.
    AddContent("t/t.json", R"({"name": "Prop"})");
    for (const auto& [type, value] : Samples) {
        for (const std::string list : {"List", "CallbackedList"}) {
            // OnStart sets the flow off as the rig comes up, so no Send is needed. In the
            // variables {0} is the kind of list, {1} the value type, used for both variables, and
            // {2} the value, as in a List of int with the value 3.
            const GraphRig graph(
                {WithType(R"([
                {"id": "add", "node": "AddIListElement<T>", "IList": "$List", "Element": "$Value"},
                {"id": "blank", "node": "AddIListElement<T>", "IList": "$List"},
                {"id": "remove", "node": "RemoveIListElement<T>", "IList": "$List", "Element": "$Value"},
                {"node": "OnStart", "Out": ["add", "blank", "add", "remove", "count", "switch"]},
                {"id": "count", "node": "Mark", "Text": {"node": "GetIListCountNode<T>", "IList": "$List"}},
                {"id": "switch", "node": "SwitchObject<T>", "caseCount": 2, "Case 1": "$Value",
                 "Value": {"node": "GetIListElement<T>", "IList": "$List", "Index": 1},
                 "0": {"node": "Mark", "Text": "blank"}, "1": {"node": "Mark", "Text": "same"}}])",
                          type),
                 fmt::format(
                     R"({{"List": {{"type": "{0}<{1}>"}}, "Value": {{"type": "{1}", "value": {2}}}}})",
                     list, type, value)});
            // With 3 as the value, the adds make [3, 0, 3], the blank one adding the default. The
            // removal takes the first 3 and leaves [0, 3], so the count is 2 and index 1 equals
            // Case 1. Had the last 3 gone, index 1 would hold 0 and the trail would end in
            // "blank".
            EXPECT_EQ(TakeTrail(), "2 same") << list << " of " << type;
        }
    }
}

TEST_F(ListNodesTest, FailuresFireNothing) {
    const GraphRig graph(
        {R"([
        {"id": "add", "node": "AddIListElement<int>", "IList": "$None", "Out Added": "get"},
        {"id": "absent", "node": "RemoveIListElement<int>", "IList": "$One", "Out Removed": "get"},
        {"id": "get", "node": "Mark", "Text": {"node": "GetIListElement<int>", "IList": "$One", "Index": 1}}])",
         R"({"None": {"type": "List<int>", "value": null}, "One": {"type": "List<int>", "value": [5]}})"});
    graph.Send("add");
    // The Element port is left open and stands for 0, which is not in [5]. Removing an absent
    // value is no failure, so Out Removed still fires and leads to the get node.
    graph.Send("absent");
    EXPECT_EQ(TakeTrail(), "");
    // The first error is from add, whose output stays silent. The second is from get, reached
    // through Out Removed: index 1 is past the end of the untouched list of one, so the Mark fails
    // to read its text and writes none.
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no list", "A list of 1 has no element 1"));
}

TEST_F(ListNodesTest, AddAndRemoveReadTheirElementBeforeFailingForWantOfAList) {
    // Both inputs are bad at once: the list is null and reading the element fails as well. Which
    // error appears tells which input the node looked at first.
    const GraphRig graph(
        {R"([
        {"id": "add", "node": "AddIListElement<int>", "IList": "$None", "Element": "<bad"},
        {"id": "remove", "node": "RemoveIListElement<int>", "IList": "$None", "Element": "<bad"},
        {"id": "bad", "node": "GetIListElement<int>", "IList": "$One", "Index": 1}])",
         R"({"None": {"type": "List<int>", "value": null}, "One": {"type": "List<int>", "value": [5]}})"});
    graph.Send("add");
    graph.Send("remove");
    // The element's error comes instead of "There is no list". A node that checked its list first
    // would change both messages.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("A list of 1 has no element 1", "A list of 1 has no element 1"));
}

TEST_F(ListNodesTest, AListOfAnotherKindFailsTheLoad) {
    const std::string variables = R"({"L": {"type": "List<int>"}})";
    // The mistake names the node and the port, then the wanted and the found type. The count node
    // names List in its message, though its port takes a CallbackedList too.
    EXPECT_THAT(GraphMistakes(R"([{"id": "n", "node": "GetIListCountNode<float>", "IList": "$L"}])",
                              variables),
                HasSubstr("n.IList: expected List<float>, found List<int>"));
    // The element type fits here, but a plain List has no callbacks to listen to, so the listening
    // node refuses it.
    EXPECT_THAT(GraphMistakes(R"([{"node": "OnAddItemToList<int>", "IList": "$L"}])", variables),
                HasSubstr("expected CallbackedList<int>"));
}

TEST_F(ListNodesTest, ListsOfAnyClassOrEnumerationWorkWithEveryListNode) {
    const GraphRig graph(
        {R"([
        {"id": "heard", "node": "OnAddItemToList<Actor>", "IList": "$Actors",
         "Out Invoked": {"node": "Mark", "Text": "<heard"}},
        {"id": "lost", "node": "OnRemoveItemFromList<Actor>", "IList": "$Actors",
         "Out Invoked": {"node": "Mark", "Text": "<lost"}},
        {"id": "join", "node": "AddIListElement<Actor>", "IList": "$Actors", "Element": "$Hero",
         "Out Added": {"node": "Mark", "Text": {"node": "GetIListCountNode<Actor>", "IList": "$Actors"}}},
        {"id": "leave", "node": "RemoveIListElement<Actor>", "IList": "$Actors", "Element": "$Hero"},
        {"id": "add", "node": "AddIListElement<ForceMode>", "IList": "$Modes", "Element": "Acceleration"},
        {"id": "remove", "node": "RemoveIListElement<ForceMode>", "IList": "$Modes", "Element": "Impulse"},
        {"id": "count", "node": "GetIListCountNode<ForceMode>", "IList": "$Modes"},
        {"id": "first", "node": "GetIListElement<ForceMode>", "IList": "$Modes", "Index": 0}])",
         R"({"Actors": {"type": "CallbackedList<Actor>"}, "Hero": {"type": "Actor"},
        "Modes": {"type": "List<ForceMode>", "value": ["Impulse"]}})",
         R"({"Hero": {"type": "Actor", "value": "#Hero"}})",
         R"({"name": "Hero", "components": [{"type": "MonoActor"}]})"});
    // Both listeners must be registered before the list changes. The join then marks Hero through
    // the listener and 1 through its own Out Added, and the leave marks Hero through the other
    // listener.
    for (const char* input : {"heard", "lost", "join", "leave"}) graph.Send(input);
    EXPECT_EQ(TakeTrail(), "Hero 1 Hero");
    // The actor has left the list by now, but the listener's Item port still gives the last one it
    // heard of.
    EXPECT_EQ(graph.Read("heard.Item").As<Ref<Actor>>(), Find("Hero")->GetComponent<Actor>());

    // Modes starts as [Impulse]. The add makes it [Impulse, Acceleration], and the removal leaves
    // [Acceleration], which is why index 0 changes its answer.
    EXPECT_EQ(graph.Read("count.Count").As<int>(), 1);
    graph.Send("add");
    EXPECT_EQ(graph.Read("count.Count").As<int>(), 2);
    graph.Send("remove");
    // The element comes out of a port named Count, on the element node as well as on the counting
    // one.
    EXPECT_EQ(graph.Read("first.Count").As<ForceMode>(), ForceMode::Acceleration);
    EXPECT_EQ(graph.Variable("Modes")->Value().GetType().Name(), "List<ForceMode>");
}

TEST_F(ListNodesTest, AListMadeForOneElementTypeRefusesAnother) {
    const std::string variables =
        R"({"Modes": {"type": "List<ForceMode>"}, "Actors": {"type": "CallbackedList<Actor>"}})";
    EXPECT_THAT(
        GraphMistakes(R"([{"id": "n", "node": "GetIListCountNode<Actor>", "IList": "$Modes"}])",
                      variables),
        HasSubstr("n.IList: expected List<Actor>, found List<ForceMode>"));
    // Here the element type agrees and the kind of list alone is wrong.
    EXPECT_THAT(
        GraphMistakes(R"([{"id": "n", "node": "OnAddItemToList<ForceMode>", "IList": "$Modes"}])",
                      variables),
        HasSubstr("n.IList: expected CallbackedList<ForceMode>, found List<ForceMode>"));
    // A record that is no engine value has no list.
    EXPECT_THAT(GraphMistakes("[]", R"({"L": {"type": "List<Collision>"}})"),
                HasSubstr("List<Collision>"));

    const GraphRig graph({"[]", R"({"Modes": {"type": "List<ForceMode>"},
        "OtherModes": {"type": "List<ForceMode>"}, "Actors": {"type": "List<IActor>"},
        "HeardModes": {"type": "CallbackedList<ForceMode>"},
        "HeardActors": {"type": "CallbackedList<Actor>"}})"});
    // Reads the variable afresh at each call, so the comparison at the end sees the value after
    // the assignment.
    const auto value = [&](const char* name) { return graph.Variable(name)->Value(); };
    // The checks made at load do not cover values set while running, so SetValue refuses them
    // itself by throwing.
    EXPECT_THROW(graph.Variable("Modes")->SetValue(value("Actors")), InvalidCastError);
    EXPECT_THROW(graph.Variable("HeardModes")->SetValue(value("HeardActors")), InvalidCastError);
    // A variable is stricter than a node's list port: it takes no CallbackedList where it was
    // declared as a List, even with the same element type.
    EXPECT_THROW(graph.Variable("Modes")->SetValue(value("HeardModes")), InvalidCastError);
    graph.Variable("Modes")->SetValue(value("OtherModes"));
    EXPECT_EQ(value("Modes"), value("OtherModes"));
}

TEST_F(ListNodesTest, ListenersHearEachChangeOnceAndLeaveTheListThatTheyJoined) {
    const GraphRig graph({R"([
        {"id": "added", "node": "OnAddItemToList<int>", "IList": "$L",
         "Out Register": {"node": "Mark", "Text": "on"}, "Out Unregister": {"node": "Mark", "Text": "off"},
         "Out Invoked": {"node": "Mark", "Text": "<added"}},
        {"id": "removed", "node": "OnRemoveItemFromList<int>", "IList": "$L",
         "Out Invoked": {"node": "Mark", "Text": "gone"}},
        {"id": "add", "node": "AddIListElement<int>", "IList": "$L", "Element": 7,
         "Out Added": {"node": "Mark", "Text": "after"}}])",
                          R"({"L": {"type": "CallbackedList<int>"}})"});
    // Holds the list itself, so the test can change it without a node and keep it after the
    // variable moves on to another.
    const auto list = graph.Variable("L")->Value().As<Shared<CallbackedList<int>>>();
    // Unregistering before registering marks no "off", and the second register marks no second
    // "on". The listener runs inside the add, so 7 comes before "after".
    for (const char* input : {"added.Unregister", "added", "added", "removed", "add"})
        graph.Send(input);
    EXPECT_EQ(TakeTrail(), "on 7 after");

    graph.owner->StopGraph();
    // The stopped graph is not attached, so 1 goes unheard.
    list->Add(1);
    // The start attaches both listeners again without a new Send, and without firing Out Register.
    graph.owner->StartGraph();
    list->Add(2);
    list->Remove(2);
    EXPECT_EQ(TakeTrail(), "2 gone");

    // The variable now holds a different list, but the node has to leave the one it joined. If it
    // went by the variable, adding 3 to the old list would still be heard.
    graph.Variable("L")->SetValue(Any(MakeShared<CallbackedList<int>>()));
    graph.Send("added.Unregister");
    list->Add(3);
    EXPECT_EQ(TakeTrail(), "off");
}

TEST_F(ListNodesTest, ARegisterWhileTheGraphIsStoppedLeavesOneAttachment) {
    const GraphRig graph({R"([
        {"id": "added", "node": "OnAddItemToList<int>", "IList": "$L",
         "Out Register": {"node": "Mark", "Text": "on"}, "Out Invoked": {"node": "Mark", "Text": "<added"}}])",
                          R"({"L": {"type": "CallbackedList<int>"}})"});
    const auto list = graph.Variable("L")->Value().As<Shared<CallbackedList<int>>>();
    graph.owner->StopGraph();
    // Registering works on a stopped graph and fires "on" at once. The start that follows must not
    // attach a second time, or 6 would be marked twice.
    graph.Send("added");
    graph.owner->StartGraph();
    list->Add(6);
    EXPECT_EQ(TakeTrail(), "on 6");
}

TEST_F(ListNodesTest, UnregisteringWithoutAListFailsAndTheNodeKeepsListening) {
    const GraphRig graph({R"([
        {"id": "added", "node": "OnAddItemToList<int>", "IList": "$L",
         "Out Unregister": {"node": "Mark", "Text": "off"}, "Out Invoked": {"node": "Mark", "Text": "<added"}}])",
                          R"({"L": {"type": "CallbackedList<int>"}})"});
    const auto list = graph.Variable("L")->Value().As<Shared<CallbackedList<int>>>();
    graph.Send("added");
    // An empty Shared of the right type passes the variable's type check, yet gives the node no
    // list.
    graph.Variable("L")->SetValue(Any(Shared<CallbackedList<int>>()));
    graph.Send("added.Unregister");
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no list"));
    // The failed unregister fired no "off" and left the node attached to the old list, so 4 is
    // still heard.
    list->Add(4);
    EXPECT_EQ(TakeTrail(), "4");

    // With a list back in the variable the same input succeeds, and 5 goes unheard.
    graph.Variable("L")->SetValue(Any(list));
    graph.Send("added.Unregister");
    list->Add(5);
    EXPECT_EQ(TakeTrail(), "off");
}

TEST_F(ListNodesTest, StoppingTheGraphWithoutAListFailsLetsGoOfTheListAndStaysRegistered) {
    const GraphRig graph({R"([
        {"id": "added", "node": "OnAddItemToList<int>", "IList": "$L",
         "Out Invoked": {"node": "Mark", "Text": "<added"}}])",
                          R"({"L": {"type": "CallbackedList<int>"}})"});
    const auto list = graph.Variable("L")->Value().As<Shared<CallbackedList<int>>>();
    graph.Send("added");
    // The node is still attached to the old list while its variable is emptied.
    graph.Variable("L")->SetValue(Any(Shared<CallbackedList<int>>()));
    graph.owner->StopGraph();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no list")));
    // Despite the error the stop has detached the node, so 1 is missing from the trail below.
    list->Add(1);

    graph.Variable("L")->SetValue(Any(list));
    // The node has stayed registered through the failed stop, so the start joins the list again
    // and 2 is heard with no new Send.
    graph.owner->StartGraph();
    list->Add(2);
    EXPECT_EQ(TakeTrail(), "2");
}

}  // namespace

}  // namespace QZ::Vorlund::Weave
