/*
 * Runs blackboards that register under a key in the runtime and persistent containers of a scene
 * context, together with the entries and pushers that copy values into them and the save file of
 * the persistent container. Most tests call Load with JSON from Board, act on a container and read
 * the values back through Number. The save folder belongs to the fixture and outlasts Boot, so a
 * second Boot inside a test finds the files of the first. The process iterator test at the end
 * needs only the content and the log.
 */
#include "engine/serialize/SaveStore.h"
#include "engine/tests/support/TemporaryFolder.h"
#include "vorlund-core/blackboards/VariableBlackboard.h"
#include "vorlund-core/blackboards/global/CustomVariableBlackboardInstaller.h"
#include "vorlund-core/blackboards/global/GlobalVariableBlackboard.h"
#include "vorlund-core/foundation/assets/ProcessIterator.h"
#include "vorlund-core/tests/support/CoreTest.h"
#include "vorlund-core/variables/GraphVariableAdapter.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

namespace {

// Has to equal the name that the persistent container writes to, because tests also put values and
// broken text under this name themselves.
constexpr const char* SaveFile = "ModelPersistentBlackboard.save";

class GlobalTest : public CoreTest {
protected:
    // The first boot is done here, so a test calls Boot again only when it wants another run. The
    // folder member is initialized before this body runs and can already be used.
    GlobalTest() { Boot(); }

    /// A fresh run, with the same save folder.
    void Boot() {
        RestartWorld();
        // Comes after the restart, so that the store used in the new world is pointed at the old
        // files.
        Service<SaveStore>().SetFolder(folder.Path());
        AddContent("keys/test.json", R"([
            {"type": "BlackboardKey", "name": "Player"},
            {"type": "BlackboardKey", "name": "Session", "_doNotPersist": true},
            {"type": "intCVK", "each": ["Coins", "Level"]},
            {"type": "ListGameObjectCVK", "name": "Pets"},
            {"type": "GameObjectCVK", "name": "Home"}])");
    }

    /// An object that registers a blackboard, or with "Entry" for a kind, one that adds to it.
    static std::string Board(const std::string& name, const std::string& variables,
                             const std::string& fields = "", const std::string& kind = "") {
        // The kind is appended to the type name: "Entry" gives GlobalVariableBlackboardEntry, an
        // empty kind gives GlobalVariableBlackboard. Empty fields fall back to the Player key,
        // while given fields replace that default wholly and so must name _blackboardKey
        // themselves. Doubled braces are how fmt prints single ones.
        return fmt::format(R"({{"name": "{}", "components": [
            {{"type": "VariableBlackboard", "_dictionary": {{{}}}}},
            {{"type": "GlobalVariableBlackboard{}", "_context": "#Context", "_variableBlackboard": "#self", {}}}]}})",
                           name, variables, kind,
                           fields.empty() ? R"("_blackboardKey": "@keys/Player")" : fields);
    }

    void Load(const std::string& objects, const std::string& installers = "") {
        // Both arguments are pasted in as JSON text: objects needs at least one object and no
        // trailing comma, installers is a list of references such as "#Entry" or nothing.
        LoadObjects(
            R"([{"name": "Context", "components": [{"type": "GlobalBlackboardContainerInstaller"},
            {"type": "SceneContext", "installers": [)" +
            installers + "]}]}, " + objects + "]");
    }

    // The container comes from the object named Context, so this and the two resolvers below work
    // only after Load.
    Ref<DiContainer> Services() { return Find<Context>("Context")->Container(); }
    auto Runtime() { return Services()->Resolve<IModelGlobalRuntimeBlackboardContainer>(); }
    auto Persistent() { return Services()->Resolve<IModelGlobalPersistentBlackboardContainer>(); }
    Ref<BlackboardKey> Player() { return Content<BlackboardKey>("@keys/Player"); }
    // Searches by id on the object named Board, so a test that uses it must give its blackboard
    // that name, and the variable must hold an int.
    Var<int> Number(const std::string& id) {
        return Find<IVariableBlackboard>("Board")
            ->StringKeyDictionary()
            .At(id)
            .As<IVariable<int>>();
    }

    TemporaryFolder folder;
};

TEST_F(GlobalTest, AFreshRunReadsBackEveryStorableKindOfValueExactly) {
    const auto values = [] {
        // Values that a careless text format would lose: an int one above the minimum, a float
        // below the normal range (1e-42), infinity, which JSON has no number for, a double that
        // needs more digits than a float, and a string with quotes, a line break, a backslash and
        // a non-ASCII letter.
        return std::vector<Any>{
            Any(true),
            Any(-2'147'483'647),
            Any(0.1f),
            Any(1e-42f),
            Any(std::numeric_limits<float>::infinity()),
            Any(1.0 / 3),
            Any("\"Zed\"\n\\ é"),
            Any(Vector2(1 / 3.0f, 2)),
            Any(Vector3(16'777'216, 1e-7f, -3)),
            Any(Vector4(0.7f)),
            Any(Euler(1, 2, 3)),
            Any(Color{0.1f, 0.2f, 3, 0.4f}),
            Any(Rect{1, 2, 3, 4}),
            Any(Bounds{Vector3(1), Vector3(2)}),
            Any(Ray{Vector3(1), Vector3(2)}),
            Any(Keyframe{1, 2, 3, 4}),
            Any(LayerMask{5}),
            Any(MakeShared<std::vector<Vector3>>(2, Vector3(0.3f))),
            Any(MakeShared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 0.3f)))};
    }();
    // Creates one variable per value under the ids "0", "1" and so on. With blank set, the
    // variables get the same ids and types but a null value, so what the second run compares can
    // only have come from the file.
    const auto start = [&](bool blank) {
        Load(Board("Board", ""));
        for (int id = 0; const Any& value : values) {
            Find<IVariableBlackboard>("Board")->CreateAdd(
                std::to_string(id++), value.GetType(),
                blank ? Any(value.GetType(), nullptr) : value);
        }
    };
    start(false);
    Persistent()->WriteToFile();
    EXPECT_THAT(folder.Files(), ElementsAre(SaveFile));

    Boot();
    start(true);
    Persistent()->ReadFromFile();
    const std::vector<Var<>> read = Find<IVariableBlackboard>("Board")->Variables();
    ASSERT_EQ(read.size(), values.size());
    // Pairing by index relies on Variables() keeping the order in which the variables were
    // created.
    for (std::size_t id = 0; id < values.size(); ++id) {
        const Any value = read[id]->BoxedValue();
        const Type type = value.GetType();
        // A reference type, such as the shared vector or the curve, is compared by the object it
        // points to, since the object read from the file is not the one in the list. Other types
        // are compared by their bytes' owner, the Any itself.
        const auto held = [&](const Any& any) {
            return type.IsReference() ? static_cast<const SharedBase*>(any.Data())->Address()
                                      : any.Data();
        };
        EXPECT_TRUE(!value.IsNull() && type.Pointee().Equal(held(value), held(values[id])))
            << type.Name();
    }
}

TEST_F(GlobalTest, WhatIsMissingOrOfAnotherTypeStaysAndTheRestLoadsWithoutEvents) {
    Load(Board("Board", R"("@keys/Coins": 1, "@keys/Level": 2)"));
    // Nothing has been saved yet, so there is no file, and the edited value 1 has to survive the
    // read.
    Persistent()->ReadFromFile();
    EXPECT_EQ(Number("Coins")->Value(), 1);

    // Loading 7 into Level below must not raise this event, or the test fails at once.
    Number("Level")->onVariableValueChanged().Add([] { ADD_FAILURE(); });
    // A stored name is the blackboard's id, an underscore and the variable's id.
    Service<SaveStore>().Save("Player_Level", Any(7), SaveFile);
    // None of these is converted: 2.5 does not become 2, nor true 1. Coins stays 1 in every round,
    // and the wrong value does not stop Level from loading.
    for (const Any& wrong : {Any("many"), Any(2.5f), Any(true), Any(Vector3()), Any()}) {
        Service<SaveStore>().Save("Player_Coins", wrong, SaveFile);
        Persistent()->ReadSpecificFromFile(Player());
        EXPECT_EQ(Number("Coins")->Value(), 1);
    }
    EXPECT_EQ(Number("Level")->Value(), 7);
}

TEST_F(GlobalTest, EngineObjectsAndBlackboardsThatDoNotPersistAreLeftOut) {
    Load(Board("Board", R"("@keys/Home": "#self", "@keys/Pets": ["#Other"])") + "," +
         Board("Other", R"("@keys/Coins": 1)", R"("_blackboardKey": "@keys/Session")"));
    Persistent()->WriteToFile();
    // Home holds an engine object and is not written, and the blackboard under Session is skipped
    // because its key sets _doNotPersist. The name Pets does appear in the file, although its
    // elements are engine objects.
    EXPECT_THAT(folder.Read(SaveFile),
                AllOf(HasSubstr("Player_Pets"), Not(HasSubstr("Home")), Not(HasSubstr("Session"))));
    // Reading that Pets entry back must not empty the list: Other is still in it.
    Persistent()->ReadFromFile();
    EXPECT_THAT(
        *Persistent()->GetVariable(Player(), Content<ListGameObjectCVK>("@keys/Pets"))->Value(),
        ElementsAre(Find("Other")));
}

TEST_F(GlobalTest, AnEmptyEntryIsLeftOutOfTheSaveAndTheRestIsSaved) {
    Load(Board("Board", R"("@keys/Coins": 1, "@keys/Level": 2)"));
    // Leaves the key Coins in the blackboard with no variable behind it, which the save has to
    // step over without losing Level.
    Find<IVariableBlackboard>("Board")->ReplaceOrCreateAdd(
        Content<intCVK>("@keys/Coins"),
        AdaptGraphVariable(MakeShared<GraphVariable>("Coins", Any(5))));
    Persistent()->WriteToFile();
    EXPECT_THAT(folder.Read(SaveFile), AllOf(HasSubstr("Player_Level"), Not(HasSubstr("Coins"))));
    // Moves Level away from the saved 2, so that finding 2 again proves the value came from the
    // file.
    Number("Level")->SetValue(3);
    Persistent()->ReadFromFile();
    EXPECT_EQ(Number("Level")->Value(), 2);
}

TEST_F(GlobalTest, TheGivenKeyDecidesWhetherOneBlackboardIsWrittenOrRead) {
    // Quiet has the blackboard id of Player, so both keys lead to the same blackboard, but only
    // Quiet forbids persisting. The flag that counts is that of the key passed in, not of the key
    // the blackboard was registered with.
    AddContent("keys/quiet.json", R"({"type": "BlackboardKey", "name": "Quiet",
        "_blackboardId": "Player", "_doNotPersist": true})");
    Load(Board("Board", R"("@keys/Coins": 1)"));
    const auto quiet = Content<BlackboardKey>("@keys/Quiet");
    Persistent()->WriteSpecificToFile(quiet);
    EXPECT_THAT(folder.Files(), IsEmpty());
    // No blackboard is registered under Session, and that throws even though the key is marked
    // _doNotPersist.
    EXPECT_THROW(Persistent()->WriteSpecificToFile(Content<BlackboardKey>("@keys/Session")),
                 KeyNotFoundError);

    Persistent()->WriteSpecificToFile(Player());
    Number("Coins")->SetValue(2);
    // The file holds 1 by now, but a read through Quiet is ignored and the changed 2 stays.
    Persistent()->ReadSpecificFromFile(quiet);
    EXPECT_EQ(Number("Coins")->Value(), 2);
    Persistent()->ReadSpecificFromFile(Player());
    EXPECT_EQ(Number("Coins")->Value(), 1);
}

TEST_F(GlobalTest, AnUnreadableFileIsReportedAndItsBytesAreKept) {
    // The closing brace is missing, so the file counts as unreadable as a whole: the 12 is not
    // salvaged and Coins keeps its 1.
    const std::string torn = R"({"Player_Coins": 12)";
    folder.Write(SaveFile, torn);
    Load(Board("Board", R"("@keys/Coins": 1)"));
    Persistent()->ReadFromFile();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_EQ(Number("Coins")->Value(), 1);
    // Saving replaces the unreadable file, so its bytes have to be found under the ".damaged" name
    // afterwards.
    Persistent()->WriteToFile();
    EXPECT_EQ(folder.Read(std::string(SaveFile) + ".damaged"), torn);
}

TEST_F(GlobalTest, ADestroyedComponentUnregistersExactlyWhatItRegistered) {
    // First stays out of one container, Second asks for both. With runtimeIsTaken, First holds
    // Player in the runtime container, so Second is refused there with one error and registers in
    // the persistent one only; the other round swaps the roles.
    for (const bool runtimeIsTaken : {true, false}) {
        Boot();
        Load(Board("First", "",
                   fmt::format(R"("_blackboardKey": "@keys/Player", "_addTo{}": false)",
                               runtimeIsTaken ? "Persistent" : "Runtime")) +
             "," + Board("Second", ""));
        EXPECT_THAT(TakeErrors(), ElementsAre("Blackboard with id -> Player already exists!"));
        Ref<IGlobalBlackboardContainer> taken = Runtime(), own = Persistent();
        if (!runtimeIsTaken) std::swap(taken, own);
        EXPECT_EQ(own->GetBlackboard(Player())->Name(), "Second");

        // Both objects use the key Player, so unregistering by key alone would also throw out
        // First, which Second never replaced.
        DestroyImmediate(Find("Second"));
        EXPECT_EQ(taken->GetBlackboard(Player())->Name(), "First");
        EXPECT_THROW(own->Require(Player()), KeyNotFoundError);
    }
}

TEST_F(GlobalTest, AnEntryAddsItsValuesAndLeavesUnlessItsBlackboardIsMissing) {
    // Entry stands before Board in the list, yet its values still arrive there. Coins goes from 1
    // to 5, and Level, which Board lacks, is created with 3.
    Load(Board("Entry", R"("@keys/Coins": 5, "@keys/Level": 3)", "", "Entry") + "," +
             Board("Board", R"("@keys/Coins": 1)") + "," +
             Board("Lost", "", R"("_blackboardKey": "@keys/Session")", "Entry"),
         R"("#Entry", "#Lost")");
    // Entry's object is expected to be gone only after a step. Lost finds no blackboard under
    // Session, so it reports two errors and its object stays.
    Step();
    EXPECT_EQ(Number("Coins")->Value(), 5);
    EXPECT_EQ(Number("Level")->Value(), 3);
    EXPECT_FALSE(FindGameObject("Entry"));
    EXPECT_TRUE(FindGameObject("Lost"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Key Session not found", "Error while adding variables"));
}

TEST_F(GlobalTest, AnEntryCopiesIntoTheContainersThatItNamesOnly) {
    const auto coins = [&](const std::string& board) {
        return Find<IVariableBlackboard>(board)->Get<int>("Coins")->Value();
    };
    // The tuple holds extra fields for the entry, then the Coins expected in Runtime and in Saved.
    // These are two blackboards under one key, one in each container, so they do not clash. With
    // "_addToPersistent" false, Runtime gets 5 and Saved keeps 1.
    for (const auto& [only, runtime, persistent] :
         {std::tuple{R"(, "_addToPersistent": false)", 5, 1},
          {R"(, "_addToRuntime": false)", 1, 5},
          {"", 5, 5}}) {
        Boot();
        const std::string player = R"("_blackboardKey": "@keys/Player")";
        Load(
            Board("Entry", R"("@keys/Coins": 5)", player + only, "Entry") + "," +
                Board("Runtime", R"("@keys/Coins": 1)", player + R"(, "_addToPersistent": false)") +
                "," + Board("Saved", R"("@keys/Coins": 1)", player + R"(, "_addToRuntime": false)"),
            R"("#Entry")");
        EXPECT_EQ(coins("Runtime"), runtime) << only;
        EXPECT_EQ(coins("Saved"), persistent) << only;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GlobalTest, AnEntryPassesOverAnEmptyVariableAndCopiesTheRest) {
    Load(Board("Board", R"("@keys/Coins": 1)"));
    const auto gift = LoadObject(R"({"name": "Gift", "components": [{"type": "GameObjectContext"},
        {"type": "VariableBlackboard", "_dictionary": {"@keys/Coins": 5}},
        {"type": "GlobalVariableBlackboardEntry", "_variableBlackboard": "#self", "_blackboardKey": "@keys/Player"}]})");
    // What an edited blackboard keeps for a graph's variable: an entry without a variable.
    gift->GetComponent<VariableBlackboard>()->ReplaceOrCreateAdd(
        Content<intCVK>("@keys/Level"),
        AdaptGraphVariable(MakeShared<GraphVariable>("Level", Any(2))));
    const auto context = gift->GetComponent<GameObjectContext>();
    // Gift is loaded after the scene, so its own context is installed against the scene's
    // container by hand, and it has to be installed before it is run.
    context->Install(Services());
    context->Run();
    EXPECT_EQ(Number("Coins")->Value(), 5);
    EXPECT_FALSE(Find<IVariableBlackboard>("Board")->StringKeyDictionary().Contains("Level"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // An empty variable does not count as a failure: the entry's object still goes away, as after
    // a full copy.
    Step();
    EXPECT_FALSE(FindGameObject("Gift"));
}

TEST_F(GlobalTest, APusherCopiesIntoTheBlackboardThatIsBoundAsAService) {
    Load(
        R"({"name": "Board", "components": [{"type": "VariableBlackboard", "_dictionary": {"@keys/Coins": 1}},
                {"type": "CustomVariableBlackboardInstaller", "_variableBlackboard": "#self"}]},
            {"name": "Gift", "components": [{"type": "VariableBlackboard", "_dictionary": {"@keys/Coins": 9, "@keys/Level": 2}},
                {"type": "CustomVariableBlackboardPusher", "_variableBlackboard": "#self"}]})",
        R"("#Board")");
    // Fetched before the push, so reading 9 through it shows that the value went into the existing
    // variable and did not come with a new one.
    const Var<int> coins = Number("Coins");
    Find<CustomVariableBlackboardPusher>("Gift")->Push(
        Services()->Resolve<ICustomVariableBlackboard>());
    EXPECT_EQ(coins->Value(), 9);
    EXPECT_EQ(Number("Level")->Value(), 2);
}

// Logs its name, which makes the order of the processed assets visible.
struct Chore : DataAsset, IIteratedProcess {
    void OnIteratedProcess() override { Log::Info(Name()); }
};

TEST_F(GlobalTest, ProcessIteratorsNestButNotInThemselves) {
    types.Add<Chore>();
    // Outer runs Inner, Inner runs A and then meets Outer, which is still running. That item is
    // reported and passed over, and Outer goes on with B, so the log reads A, B with a single
    // error.
    AddContent("jobs/test.json", R"([{"type": "Chore", "each": ["A", "B"]},
        {"type": "ProcessIterator", "name": "Outer", "_iteratedProcesses": ["@jobs/Inner", "@jobs/B"]},
        {"type": "ProcessIterator", "name": "Inner", "_iteratedProcesses": ["@jobs/A", "@jobs/Outer"]}])");
    Content<ProcessIterator>("@jobs/Outer")->ProcessAll();
    EXPECT_THAT(TakeInfos(), ElementsAre("A", "B"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lists itself")));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
