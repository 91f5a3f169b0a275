/*
 * Tests blackboards from their JSON to their behaviour at run time. Variables are built from a
 * dictionary or from coded rows, overriders then write over them in order, and a global blackboard
 * is entered in a keeper shared by the whole program, from which others fetch it by key or id. The
 * tests also cover merging in templates, references that follow a copy, and builds that fail. Much
 * of this hangs on timing: loading, the first step, initialization and destruction each change
 * what can be found.
 */
#include "vorlund-core/blackboards/IVariableBlackboardSource.h"
#include "vorlund-core/tests/blackboards/BlackboardTest.h"

namespace QZ::Vorlund::Core {

namespace {

TEST_F(BlackboardTest, AGlobalBlackboardTakesItsOverridesInOrderAndSharesItsVariables) {
    LoadObject(R"({"name": "Level", "components": [
        {"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Level",
         "_applyOverridesAtStart": true, "_showDebug": true, "_overriderLocation": "#self",
         "_overrideVariableBlackboards": ["#lamp"], "_dictionary": {"@keys/Charge": 1, "@keys/IsLit": true}},
        {"type": "LampBlackboard", "id": "lamp", "ChargeCVK": "@keys/Charge", "Charge": 2, "IsLitCVK": "@keys/IsLit"},
        {"type": "FloatVBOList", "_variables": {"@keys/Charge": 3, "@keys/Speed": 9}},
        {"type": "AttributeVBO", "MaxValueCVK": "@keys/Charge", "MaxValue": 4}]})");
    // Loading alone does not register this blackboard; that happens in the first step, after its
    // overriders have been applied.
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains("Level"));
    Step();
    EXPECT_THAT(
        TakeInfos(),
        ElementsAre(
            "LampBlackboard Overrider applied to Level", "FloatVBOList Overrider applied to Level",
            "AttributeVBO Overrider applied to Level",
            "Added Global Blackboard Key = Level (BlackboardKey) BB = Level (VariableBlackboard)"));
    const auto level = GlobalBlackboardKeeper::Get(Key<BlackboardKey>("Level"));
    // Charge is 1 in the dictionary, 2 from the lamp, 3 from the list and 4 from the attribute, so
    // the last overrider wins. Speed is not in the dictionary and is added by the list, and the
    // lamp's blank row turns IsLit from true to false.
    EXPECT_EQ(GlobalBlackboardKeeper::GetVariable("Level", Key("Charge"))->Value(), 4);
    EXPECT_EQ(Key("Speed")->Get(level)->Value(), 9);
    EXPECT_FALSE(Key<boolCVK>("IsLit")->Get(level)->Value());

    const auto local = Board(R"({"type": "VariableBlackboard"})");
    // This puts the variable of level itself into local, not a copy of its value. A write through
    // local is therefore heard on level, and the variable outlives the global blackboard.
    Key("Charge")->ReplaceOrAdd(level, local);
    std::vector<float> heard;
    Key("Charge")->Get(level)->onVariableValueChanged().Add(
        [&](float value) { heard.push_back(value); });
    Key("Charge")->Get(local)->SetValue(6);
    EXPECT_THAT(heard, ElementsAre(6));

    DestroyImmediate(Find("Level"));
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains("Level"));
    EXPECT_THROW(GlobalBlackboardKeeper::Get("Level"), KeyNotFoundError);
    EXPECT_EQ(Key("Charge")->Get(local)->Value(), 6);
}

TEST_F(BlackboardTest, TheKeeperFindsTheLastOfAKeyOrAnIdAndRemovesWhateverItHolds) {
    AddContent("keys/alias.json",
               R"({"type": "BlackboardKey", "name": "Alias", "_blackboardId": "Level"})");
    LoadObjects(R"([
        {"name": "A", "components": [{"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Level"}]},
        {"name": "B", "components": [{"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Level"}]},
        {"name": "C", "components": [{"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Alias",
            "_dictionary": {"@keys/Charge": 1}}]}])");
    Step();
    const auto level = Key<BlackboardKey>("Level"), alias = Key<BlackboardKey>("Alias");
    // Key and id are looked up separately, and registration follows the load order. B takes the
    // key over from A, and C, which has another key with the same id, takes the id, so the two
    // lookups give different blackboards.
    EXPECT_EQ(GlobalBlackboardKeeper::Get(level)->Name(), "B");
    EXPECT_EQ(GlobalBlackboardKeeper::Get("Level")->Name(), "C");
    // A variable that the blackboard lacks gives an empty result and an error, whereas a
    // blackboard that is not registered makes the call throw.
    EXPECT_FALSE(GlobalBlackboardKeeper::GetVariable("Level", Key("Speed")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Key = Speed not contained in C")));

    // The first one goes, and takes the key and the id with it, though both were taken over since.
    DestroyImmediate(Find("A"));
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains(level));
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains("Level"));
    EXPECT_THROW(GlobalBlackboardKeeper::GetVariable(level, Key("Charge")), KeyNotFoundError);
    // C is still registered under its own key Alias, although the id it shared is gone.
    EXPECT_EQ(GlobalBlackboardKeeper::GetVariable(alias, Key("Charge"))->Value(), 1);
}

TEST_F(BlackboardTest, AGlobalBlackboardRegistersOnceAndItsEndRemovesItsKeyForAll) {
    LoadObjects(R"([
        {"name": "Late", "components": [{"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Level"}]},
        {"name": "Early", "components": [{"type": "VariableBlackboard", "_isGlobal": true, "_globalAtAwake": true,
            "_blackboardKey": "@keys/Level"}]}])");
    // Early asks to be global at awake, so it can be found before the first step.
    EXPECT_EQ(GlobalBlackboardKeeper::Get("Level")->Name(), "Early");
    Step();
    // Had Early registered again in this step, it would have come after Late and taken the key
    // back.
    EXPECT_EQ(GlobalBlackboardKeeper::Get("Level")->Name(), "Late");
    DestroyImmediate(Find("Early"));
    EXPECT_FALSE(GlobalBlackboardKeeper::Contains("Level"));
}

TEST_F(BlackboardTest, AGlobalBlackboardWithoutAKeyIsRefusedAndSaysSo) {
    LoadObjects(
        R"([{"name": "Nameless", "components": [{"type": "VariableBlackboard", "_isGlobal": true}]}])");
    Step();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("needs a key to be registered under: Nameless")));
    // Taking the infos also empties them, so the check after the destruction sees just what the
    // destruction logs.
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr("Added Global Blackboard"))));
    EXPECT_THAT(GlobalBlackboardKeeper::Ids(), IsEmpty());
    DestroyImmediate(Find("Nameless"));
    EXPECT_THAT(TakeInfos(), IsEmpty());
}

TEST_F(BlackboardTest, ARemovalWithoutAKeyIsToldOfAndThenRefused) {
    LoadObjects(R"([{"name": "A", "components": [
        {"type": "VariableBlackboard", "_isGlobal": true, "_blackboardKey": "@keys/Level"}]}])");
    Step();
    // Clears the message about the registration, so that the next list holds just what Remove
    // logs.
    TakeInfos();
    EXPECT_THROW(GlobalBlackboardKeeper::Remove(nullptr), std::invalid_argument);
    // The message is logged before the missing key is refused, and the registered blackboard stays
    // where it is.
    EXPECT_THAT(TakeInfos(), ElementsAre("Removed Global Blackboard Key = "));
    EXPECT_TRUE(GlobalBlackboardKeeper::Contains("Level"));
}

TEST_F(BlackboardTest, TemplatesMergeVariablesByKeyAndEachCopyHasItsOwn) {
    AddContent("templates/test.json", R"([
        {"name": "Base", "children": [{"name": "Bulb"}], "components": [
            {"type": "VariableBlackboard", "id": "board", "_overriderLocation": "#self", "_dictionary": {
                "@keys/Charge": 1, "@keys/Score": {"import": true}, "@keys/Aim": "#Bulb", "@keys/Bulbs": ["#Bulb"]}},
            {"type": "FloatVBOList", "id": "list", "_variables": {"@keys/Speed": 2, "@keys/Twin": 8}}]},
        {"name": "Lamp", "extends": "@templates/Base", "overrides": {
            "#board": {"_dictionary": {"@keys/Score": 7}}, "#list": {"_variables": {"@keys/Speed": 3}}}}])");
    const auto lamp = Content<GameObject>("@templates/Lamp");
    const auto first = Instantiate(lamp)->GetComponent<VariableBlackboard>();
    const auto second = Instantiate(lamp)->GetComponent<VariableBlackboard>();
    // Just the first copy is initialized, so the overrider runs on it alone, and second still
    // shows what the template gave.
    first->InitializeStandard();

    EXPECT_EQ(Key("Speed")->Get(first)->Value(), 3);
    // The 8 comes from Twin, which shares the id of Charge. Lamp changes the Speed entry of the
    // list, and the entry for Twin survives the merge.
    EXPECT_EQ(Key("Charge")->Get(first)->Value(), 8);
    EXPECT_EQ(second->Get<float>("Charge")->Value(), 1);
    const Var<int> score = Key<intCVK>("Score")->Get(second);
    // Lamp supplies the value 7 and Base the import mark; merging by key keeps both.
    EXPECT_EQ(score->Value(), 7);
    EXPECT_TRUE(score->IsImportable() && score->ImportFromGlobalBlackboard());
    // References inside the template are redirected to the copy, so the bulb to compare with is
    // the one under second.
    const Ref<Transform> bulb = second->GetTransform()->Find("Bulb");
    EXPECT_EQ(Key<TransformCVK>("Aim")->Get(second)->Value(), bulb);
    EXPECT_THAT(*Key<ListGameObjectCVK>("Bulbs")->Get(second)->Value(),
                ElementsAre(bulb->GetGameObject()));
}

/// Names a blackboard, as a game component does.
struct BoardUser : Component {
    static void Describe(TypeBuilder<BoardUser> type) {
        type.Base<Component>().Field("source", &BoardUser::source);
    }
    // Loading fills the stored pair of fields, and this turns the pair into the live reference.
    // WhenStoring goes the other way; without it a copy would name what was loaded, not what was
    // set since.
    void WhenLoaded() override { source.Deserialize(); }
    void WhenStoring() override { source.Serialize(); }

    IVariableBlackboardSource source;
};

TEST_F(BlackboardTest, ANamedBlackboardIsStoredAndCopiedThroughItsFieldPair) {
    types.Add<BoardUser>();
    const auto board =
        Board(R"({"type": "VariableBlackboard"}, {"type": "BoardUser", "source": "#self"})");
    const auto user = board->GetComponent<BoardUser>();
    EXPECT_EQ(user->source.Blackboard, board);
    EXPECT_THAT(user->source._serializedObjects_Blackboard, ElementsAre(board));

    const auto copy = Instantiate(board->GetGameObject());
    // The reference points inside the copied object, so the copy names its own blackboard and not
    // the original's.
    EXPECT_EQ(copy->GetComponent<BoardUser>()->source.Blackboard,
              copy->GetComponent<BaseVariableBlackboard>());

    // What it names at run time is what a copy names.
    const auto other = Board(R"({"type": "VariableBlackboard"})");
    user->source.Blackboard = other;
    EXPECT_EQ(Instantiate(board->GetGameObject())->GetComponent<BoardUser>()->source.Blackboard,
              other);
    // Copying has also brought the original's stored pair up to date. Were the pair stale, this
    // call would bring back the blackboard that was loaded.
    user->source.Deserialize();
    EXPECT_EQ(user->source.Blackboard, other);
    // Broken JSON makes the call throw and leaves the live reference as it was.
    user->source._serializedJson_Blackboard = "{";
    EXPECT_THROW(user->source.Deserialize(), SerializationError);
    EXPECT_EQ(user->source.Blackboard, other);
}

TEST_F(BlackboardTest, MistakesInVariablesFailTheLoad) {
    AddContent("items/test.json",
               R"({"type": "ScriptableVariableBlackboard", "name": "Item", "_dictionary": {
        "@keys/IsLit": 3, "@keys/Sped": 1, "@keys/Charge": 1, "@keys/Twin": 2}})");
    // One pass finds three separate mistakes: a number for a bool, a misspelt path that is
    // answered with the near name, and two keys that claim the id Charge.
    EXPECT_THAT(
        Service<ContentLibrary>().CheckAll(),
        ElementsAre(HasSubstr("[@keys/IsLit]"), HasSubstr("@keys/Speed"), HasSubstr("\"Charge\"")));
}

TEST_F(BlackboardTest, RowsBuildTheirVariablesInOrderAndAnewOnRequest) {
    const auto board = Board(R"({"type": "LampBlackboard", "ChargeCVK": "@keys/Charge", "Charge": 2,
        "ScoreCVK": "@keys/Score", "BulbsCVK": "@keys/Bulbs", "CircuitsCVK": "@keys/Circuits", "CircuitList": [4, 1, 4]})");
    // Loading reads the fields but builds no variables; asking for the dictionary just below does.
    EXPECT_FALSE(board->IsDictionaryCreated());
    std::vector<std::string> ids;
    for (const auto& [id, variable] : board->StringKeyDictionary())
        ids.push_back(id + (variable->IsImportable() ? "*" : ""));
    // The row for IsLit is missing because its key is not set, and the star marks the importable
    // score.
    EXPECT_THAT(ids, ElementsAre("Charge", "Score*", "Bulbs", "Circuits"));
    // A preset row whose list is left out of the JSON still yields an empty list, not a null one.
    EXPECT_THAT(*Key<ListGameObjectCVK>("Bulbs")->Get(board)->Value(), IsEmpty());

    const auto circuits = Key<SetOfIntCVK>("Circuits");
    // The 9 goes into the live variable and not into the field behind it. The rebuild starts from
    // the field again, where 4, 1, 4 becomes a set holding 4 and 1 in order of first appearance.
    circuits->Get(board)->Value()->Add(9);
    board->CreateInitialDictionary();
    EXPECT_THAT(circuits->Get(board)->Value()->Items(), ElementsAre(4, 1));
}

TEST_F(BlackboardTest, ARowWithoutItsKeyNamesTheKeyClassAndTheField) {
    const auto board = Board(R"({"type": "LampBlackboard"})");
    // The failure ends up among the logged errors, where the next line can check its wording.
    Guarded(nullptr, [&] { board->InitializeStandard(); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("needs a floatCVK in \"ChargeCVK\"")));

    const auto nameless = Board(R"({"type": "LampBlackboard", "ChargeCVK": {"name": ""}})");
    nameless->Variables();
    EXPECT_THAT(TakeErrors(), ElementsAre("ID should not be null  (floatCVK)"));
    // A failed build does not count as created, so the dictionary is still open to another
    // attempt.
    EXPECT_FALSE(nameless->IsDictionaryCreated());
}

TEST_F(BlackboardTest, AnIdLeftOutIsTheAssetsNameButOneWrittenEmptyStaysEmpty) {
    AddContent("keys/ids.json", R"([
        {"type": "floatCVK", "name": "Blank", "_id": ""},
        {"type": "GenericKey", "each": ["Team", {"name": "Nobody", "_id": ""}]},
        {"type": "floatCVK", "name": "Teamed", "_addPrefixKeywords": true, "_keywordSetup": [
            {"Key": "@keys/Nobody", "StringValue": "Red"}, {"Key": "@keys/Team", "StringValue": "Blue"}]},
        {"type": "BlackboardKey", "name": "Unnamed", "_blackboardId": ""},
        {"type": "AnimationEventKey", "each": ["Step", {"name": "Silent", "_eventName": ""}]}])");
    const auto teamed = Key("Teamed");
    teamed->UpdateKeywordString();
    // Keyword pairs are joined by commas and set before the id with an underscore, so Team and
    // Blue give Team=Blue, followed by _Teamed.
    EXPECT_EQ(teamed->VariableID(), "=Red,Team=Blue_Teamed");
    EXPECT_EQ(Key("Blank")->VariableID(), "");
    EXPECT_EQ(Key<BlackboardKey>("Level")->BlackboardID(), "Level");
    EXPECT_EQ(Key<BlackboardKey>("Unnamed")->BlackboardID(), "");
    EXPECT_EQ(Key<AnimationEventKey>("Step")->EventName(), "Step");
    EXPECT_EQ(Key<AnimationEventKey>("Silent")->EventName(), "");

    const auto board = Board(R"({"type": "LampBlackboard", "ChargeCVK": "@keys/Blank"})");
    board->Variables();
    EXPECT_THAT(TakeErrors(), ElementsAre("ID should not be null Blank (floatCVK)"));
    EXPECT_FALSE(board->IsDictionaryCreated());
}

/// A coded blackboard whose build always fails, which shows what it holds until the next build.
class NamelessBlackboard : public CustomVariableBlackboard {
public:
    static void Describe(TypeBuilder<NamelessBlackboard> type) {
        type.Base<CustomVariableBlackboard>().Field("blank", &NamelessBlackboard::blank);
    }
    // Reads the dictionary as it stands. The ordinary accessors would build first, and so lose
    // what a test has just written.
    const VariableDictionary& Held() const { return _dictionary; }

protected:
    VariableDictionary CreateBlackboard() override {
        VariableDictionary variables;
        // This is the entry the build fails on, which leaves the blackboard uncreated and makes
        // the next access build again.
        variables.Add(blank, blank->CreateVariable(1));
        return variables;
    }

private:
    Ref<floatCVK> blank;
};

TEST_F(BlackboardTest, AWriteIntoACodedBlackboardWhoseBuildFailsReachesTheVariableItAdds) {
    types.Add<NamelessBlackboard>();
    AddContent("keys/blank.json", R"({"type": "floatCVK", "name": "Blank", "_id": ""})");
    const auto board = Board(R"({"type": "NamelessBlackboard", "blank": "@keys/Blank",
        "_overriderLocation": "#self"}, {"type": "FloatVBOList", "_variables": {"@keys/Speed": 9}})")
                           .As<NamelessBlackboard>();
    const auto score = Key<intCVK>("Score");
    board->SetValueOrCreateNewAndSet(score, score->CreateGlobalImportedVariable());
    // This refers into the held dictionary, so it is used before the next write, whose build
    // replaces the contents.
    const Var<>& held = board->Held().At(score);
    EXPECT_TRUE(held->IsImportable() && held->ImportFromGlobalBlackboard());
    board->SetValueOrCreateNewAndSet(Key("Charge"), Any(5.f));
    EXPECT_EQ(board->Held().At(Key("Charge"))->BoxedValue(), Any(5.f));
    // Each write builds once, and its adding once more.
    const auto failedBuilds = [&] {
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, testing::Each(testing::StartsWith("ID should not be null Blank")));
        return errors.size();
    };
    // Two writes at two builds each make four.
    EXPECT_EQ(failedBuilds(), 4u);

    // As an actor prepares it: its overriders are not cut short.
    board->ApplyOverrideBlackboards();
    EXPECT_EQ(board->Held().At(Key("Speed"))->BoxedValue(), Any(9.f));
    // The earlier check emptied the errors, so this counts just the builds made since then.
    EXPECT_EQ(failedBuilds(), 3u);
}

TEST_F(BlackboardTest, OnlyACodedBlackboardAppliesItsOverridesAgain) {
    for (const std::string type :
         {R"("LampBlackboard", "ChargeCVK": "@keys/Charge")", R"("VariableBlackboard")"}) {
        // The type comes last in the object so that its text can bring further fields along, as
        // the lamp needs for its required key.
        const auto board =
            Board(R"({"_overriderLocation": "#self", "type": )" + type +
                  R"(}, {"type": "DisableActorVBO", "IsDisabledCVK": "@keys/IsLit"})");
        board->InitializeStandard();
        const Var<bool> flag = Key<boolCVK>("IsLit")->Get(board);
        flag->SetValue(true);
        // Added after the write above, so that the test's own change does not set it off.
        flag->onVariableValueChanged().Add([] { ADD_FAILURE() << "an override raised an event"; });
        board->ApplyOverrideBlackboards();
        // On the lamp the overrider runs again and puts the flag back to false, in the same
        // variable; the plain blackboard keeps true.
        EXPECT_EQ(flag->Value(), !board.As<LampBlackboard>());
    }
}

TEST_F(BlackboardTest, OverrideBlackboardsThatLoopAreReported) {
    // Initialization starts at a, the first blackboard on the object, goes to b and is led back to
    // a. It has to end there with a single error instead of following the loop.
    Board(
        R"({"type": "LampBlackboard", "id": "a", "ChargeCVK": "@keys/Charge", "_overrideBlackboards": ["#b"]},
             {"type": "LampBlackboard", "id": "b", "ChargeCVK": "@keys/Speed", "_overrideBlackboards": ["#a"]})")
        ->InitializeStandard();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("among its own override blackboards")));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
