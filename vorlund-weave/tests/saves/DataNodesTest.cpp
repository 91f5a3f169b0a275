/*
 * Runs the data nodes that save and load blackboards, inside small graphs, against real files in a
 * temporary folder. Each test calls `Launch` to build a world, sends an event to a write node, and
 * often launches again so that a later value can only have come from disk. The first three tests
 * cover global blackboards, which use one file per key, and the last two cover a graph's own
 * blackboard, reached through its container. `folder` is the state that outlives a launch, so
 * `Launch` must run before any blackboard is looked up.
 */
#include "engine/serialize/ObjectSerializer.h"
#include "engine/serialize/SaveStore.h"
#include "engine/tests/support/TemporaryFolder.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/variables/Keys.h"
#include "vorlund-weave/tests/support/NodeTest.h"

namespace QZ::Vorlund::Weave {

namespace {

/// A chain of these can be too deep for a save.
struct Nest {
    // Describes the link as a field, so storing one `Nest` also stores the whole chain below it.
    static void Describe(TypeBuilder<Nest> type) { type.Field("inner", &Nest::inner); }

    Shared<Nest> inner;
};

class DataNodesTest : public NodeTest {
protected:
    /// A fresh world on the same save folder.
    void Launch() {
        // The restart drops changed values, while the files in `folder` stay for the next read.
        RestartWorld();
        Service<SaveStore>().SetFolder(folder.Path());
        AddContent("k/k.json", R"([
            {"type": "BlackboardKey", "each": ["Player", "Graph", "Absent", {"name": "Session", "_doNotPersist": true}]},
            {"type": "intCVK", "name": "Coins"}, {"type": "stringCVK", "name": "Hat"},
            {"type": "ListVector3CVK", "name": "Path"}, {"type": "GameObjectCVK", "name": "Hero"}])");
        // These are the values a test sees when nothing was loaded, so a loaded value has to
        // differ from them, such as 40 against 5 for the coins.
        LoadObjects(R"([{"name": "Globals", "components": [
            {"type": "VariableBlackboard", "_isGlobal": true, "_globalAtAwake": true, "_blackboardKey": "@k/Player",
             "_dictionary": {"@k/Coins": 5, "@k/Hat": "none", "@k/Path": [], "@k/Hero": "#self"}},
            {"type": "VariableBlackboard", "_isGlobal": true, "_globalAtAwake": true, "_blackboardKey": "@k/Session",
             "_dictionary": {"@k/Coins": 1}}]}])");
    }
    // `keys` is a JSON array put into both nodes, so they handle the same list in the same order.
    // The doubled braces are how fmt writes literal ones. Both nodes lead to the same mark, so
    // each finished read or write adds one "out" to the trail.
    static GraphRig FileGraph(const std::string& keys) {
        return GraphRig({fmt::format(R"([
            {{"id": "read", "node": "ReadGlobalBlackboardDataNode", "BlackboardKeys": {0}, "Out": "out"}},
            {{"id": "write", "node": "WriteGlobalBlackboardDataNode", "BlackboardKeys": {0}, "Out": "out"}},
            {{"id": "out", "node": "Mark", "Text": "out"}}])",
                                     keys)});
    }
    template <class T>
    static Var<T> Player(const std::string& id) {
        // Looked up on every call, because a variable kept from before a `Launch` would belong to
        // the old world.
        return GlobalBlackboardKeeper::Get("Player")->Get<T>(id);
    }

    TemporaryFolder folder;
};

TEST_F(DataNodesTest, EachListedBlackboardComesBackFromItsOwnFile) {
    const std::string keys = R"(["@k/Session", null, "@k/Player"])";
    Launch();
    const GraphRig first = FileGraph(keys);
    first.Send("read");
    // No file exists yet, so the read leaves the starting value.
    EXPECT_EQ(Player<int>("Coins")->Value(), 5);
    Player<int>("Coins")->SetValue(40);
    // The list is changed in place, without `SetValue`, and must still be saved.
    Player<SharedList<Vector3>>("Path")->Value()->emplace_back(1, 2, 3);
    first.Send("write");
    EXPECT_EQ(TakeTrail(), "out out");
    // One message comes from the read and one from the write, as both meet the null entry.
    EXPECT_EQ(std::ranges::count(TakeInfos(), "Key is null!"), 2);
    // Session is marked `_doNotPersist`, so it gets no file although it is listed.
    EXPECT_THAT(folder.Files(), ElementsAre("Player.save"));
    EXPECT_EQ(first.Node("write").Title(), "WRITE Global Blackboards\n[Session]\n[Player]");

    Launch();
    FileGraph(keys).Send("read");
    EXPECT_EQ(Player<int>("Coins")->Value(), 40);
    EXPECT_THAT(*Player<SharedList<Vector3>>("Path")->Value(), ElementsAre(Vector3(1, 2, 3)));
    // The saved reference must resolve to the object in the new world.
    EXPECT_EQ(Player<Ref<GameObject>>("Hero")->Value(), Find("Globals"));
}

TEST_F(DataNodesTest, ABlackboardIsWrittenWholeOrNotAtAll) {
    Launch();
    RegisterValueTypes<Shared<Nest>>(types);
    const GraphRig graph = FileGraph(R"(["@k/Player"])");
    graph.Send("write");
    const std::string saved = folder.Read("Player.save");

    // The coins come before the chain, which cannot be stored.
    Player<int>("Coins")->SetValue(40);
    Shared<Nest> chain = MakeShared<Nest>();
    // Each pass wraps the previous head, so 30 passes around the first `Nest` give 31 levels.
    for (int i = 0; i < 30; ++i) chain = MakeShared<Nest>(Nest{chain});
    GlobalBlackboardKeeper::Get("Player")->CreateAdd("Chain", TypeOf<Shared<Nest>>(), Any(chain));
    graph.Send("write");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nested too deeply")));
    // The graph goes on after the failed write.
    EXPECT_EQ(TakeTrail(), "out");
    // A partial write would show up here as 40 coins in place of 5.
    EXPECT_EQ(folder.Read("Player.save"), saved);
}

TEST_F(DataNodesTest, WhatCannotBeReadIsLoggedAndSkipped) {
    Launch();
    ObjectList objects;
    const Any text(ObjectSerializer::Serialize("cap", objects).Dump());
    // The same stored text fits Hat but not Coins, which is an int, so one file holds a good and a
    // bad entry.
    for (const char* id : {"Coins", "Hat"}) Service<SaveStore>().Save(id, text, "Player.save");
    const std::string bytes = folder.Read("Player.save");
    const GraphRig graph = FileGraph(R"(["@k/Absent", "@k/Player"])");
    graph.Send("read");

    // Absent has a key but no blackboard, and its error comes first because it is listed first.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Absent"), HasSubstr("Coins from Player.save")));
    EXPECT_EQ(Player<int>("Coins")->Value(), 5);
    EXPECT_EQ(Player<std::string>("Hat")->Value(), "cap");
    EXPECT_EQ(TakeTrail(), "out");

    // The file that held it is kept before it is replaced, once.
    graph.Send("write");
    graph.Send("write");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Absent"), HasSubstr("Absent")));
    EXPECT_THAT(folder.Files(), ElementsAre("Player.save", "Player.save.damaged"));
    // A second backup would have replaced these bytes with the newly written file.
    EXPECT_EQ(folder.Read("Player.save.damaged"), bytes);
}

TEST_F(DataNodesTest, AGraphsOwnVariablesComeBackFromTheSharedFile) {
    const auto launch = [&] {
        Launch();
        return InjectedGraph(R"([
            {"id": "read", "node": "ReadModelPersistentBlackboardDataNode", "Container": "$DiContainer"},
            {"id": "write", "node": "WriteModelPersistentBlackboardDataNode", "Container": "$DiContainer"},
            {"id": "read one", "node": "ReadSpecificModelPersistentBlackboardDataNode", "Container": "$DiContainer", "Key": "@k/Graph"},
            {"id": "write one", "node": "WriteSpecificModelPersistentBlackboardDataNode", "Container": "$DiContainer", "Key": "@k/Graph"}])",
                             R"(, "Flags": {"type": "List<bool>"})", R"(, "Level": 0)",
                             R"(, {"name": "Handler", "components": [{"type": "GameObjectContext"},
                {"type": "BlackboardRegisterHandler", "_blackboardKey": "@k/Graph", "_blackboard": "#Board"}]})");
    };
    int level = 0;
    // Each pass pairs a node that takes a key with one that takes none, so both kinds must agree
    // on the format. The level is 1 in the first pass and 2 in the second, so a value left over
    // from the first cannot satisfy the second.
    for (const auto& [write, read] : {std::pair{"write", "read one"}, {"write one", "read"}}) {
        const GraphRig first = launch();
        first.Variable("Level")->SetValue(Any(++level));
        first.Send(write);
        const GraphRig second = launch();
        second.Send(read);
        EXPECT_EQ(second.Variable("Level")->Value(), Any(level));
    }
    // The entry name joins the blackboard key and the variable name.
    EXPECT_TRUE(Service<SaveStore>().KeyExists("Graph_Level", "ModelPersistentBlackboard.save"));
}

TEST_F(DataNodesTest, ALoadIntoAGraphBlackboardRaisesItsChangeEvents) {
    const auto launch = [&] {
        Launch();
        return InjectedGraph(R"([
            {"id": "read", "node": "ReadSpecificModelPersistentBlackboardDataNode", "Container": "$DiContainer", "Key": "@k/Graph"},
            {"id": "write", "node": "WriteSpecificModelPersistentBlackboardDataNode", "Container": "$DiContainer", "Key": "@k/Graph"}])",
                             R"(, "Level": 0)", R"(, "Level": 0)",
                             R"(, {"name": "Handler", "components": [{"type": "GameObjectContext"},
                {"type": "BlackboardRegisterHandler", "_blackboardKey": "@k/Graph", "_blackboard": "#Board"}]})");
    };
    const GraphRig first = launch();
    first.Variable("Level")->SetValue(Any(4));
    first.Send("write");

    const GraphRig second = launch();
    const Var<int> level =
        Find<IVariableBlackboard>(second.owner->GetGameObject()->Name())->Get<int>("Level");
    std::vector<int> heard;
    // Subscribed before the read, so the single 4 heard is the load replacing the starting 0.
    level->onVariableValueChanged().Add([&](int value) { heard.push_back(value); });
    second.Send("read");
    EXPECT_THAT(heard, ElementsAre(4));
}

}  // namespace

}  // namespace QZ::Vorlund::Weave
