/*
 * Tests how graphs and blackboards are hosted on game objects. Each test builds its objects from
 * JSON, drives them through the component under test and then looks at the graph's trail, the
 * reported errors or the variables. The shared content gives the keys and the Hello graph that the
 * objects refer to by "@k/" names.
 */
#include "engine/serialize/ObjectSerializer.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/global/GlobalBlackboardContainers.h"
#include "vorlund-weave/hosting/BlackboardMainBehaviour.h"
#include "vorlund-weave/hosting/FlowControllerStates.h"
#include "vorlund-weave/tests/support/NodeTest.h"

namespace QZ::Vorlund::Weave {

namespace {

class HostingTest : public NodeTest {
protected:
    HostingTest() {
        // Hello marks "hi" as it starts, which is how a test can tell that the graph really ran.
        AddContent("k/k.json", R"([{"type": "FlowScriptControllerCVK", "name": "Script"},
            {"type": "BlackboardKey", "name": "Progress"}, {"type": "intCVK", "name": "Coins"},
            {"type": "GameObjectCVK", "name": "Lid"},
            {"type": "FlowScript", "name": "Hello", "nodes": [{"node": "OnStart", "Out": {"node": "Mark", "Text": "hi"}}]}])");
    }
};

TEST_F(HostingTest, StatesRunAGraphWhileTheyAreEntered) {
    // One state refers to the controller directly, the other finds it through the Script variable.
    // With autoStart off, the graph waits for a state to start it.
    const Ref<GameObject> host = LoadObject(R"({"name": "Host", "components": [
        {"type": "MonoActor", "_actorBlackboard": "#self"},
        {"type": "VariableBlackboard", "_overriderLocation": "#self"},
        {"type": "FlowScriptControllerVBOList", "_variables": {"@k/Script": "#self"}},
        {"type": "FlowScriptController", "graph": "@k/Hello", "autoStart": false},
        {"type": "FlowControllerState", "_flowScriptController": "#self"},
        {"type": "ActivationFlowScriptControllerState", "_flowScriptControllerCVK": "@k/Script"}]})");
    const Ref<Actor> actor = host->GetComponent<Actor>();
    actor->InitializeIfNot();
    for (const auto& state : host->GetComponents<MonoStateComponent>()) {
        state->CheckoutEnter(actor);
        // Taking the trail empties it, so the second state has to earn a "hi" of its own.
        EXPECT_EQ(TakeTrail(), "hi");
        state->CheckoutExit();
        EXPECT_FALSE(host->GetComponent<GraphOwner>()->IsRunning());
    }
}

TEST_F(HostingTest, AHandlerGivesUpOnlyTheIdThatItGot) {
    const auto handler = [](const std::string& name) {
        return R"(, {"components": [{"type": "GameObjectContext"}, {"type": "GraphBlackboard"},
            {"type": "BlackboardRegisterHandler", "_blackboardKey": "@k/Progress", "_blackboard": "#self"}],
            "name": ")" +
               name + "\"}";
    };
    InjectedGraph("[]", "", "", handler("First") + handler("Second"));
    // Both handlers want the key Progress; First gets it and Second is refused with this error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already exists")));
    const auto container = Resolve<IModelGlobalPersistentBlackboardContainer>();
    const auto key = Content<BlackboardKey>("@k/Progress");
    // Second never owned the key, so its end must leave First registered; only First's own end
    // frees the key.
    DestroyImmediate(Find("Second"));
    EXPECT_EQ(container->GetBlackboard(key)->Name(), "First");
    DestroyImmediate(Find("First"));
    EXPECT_THROW(container->GetBlackboard(key), KeyNotFoundError);
}

TEST_F(HostingTest, ACopyOfABlackboardBehaviourHasItsOwnBlackboard) {
    const Ref<GameObject> original = LoadObject(R"({"name": "Chest", "components": [
        {"type": "BlackboardMainBehaviour", "_blackboard": {"_dictionary": {"@k/Coins": 3}}}]})");
    const auto coins = [&](const Ref<GameObject>& chest) {
        return chest->GetComponent<BlackboardMainBehaviour>()->Get<int>(
            Content<intCVK>("@k/Coins"));
    };
    const Ref<GameObject> copy = Instantiate(original);
    // Changed after the copy was made: a blackboard shared by both would now show 0 in the copy as
    // well.
    coins(original)->SetValue(0);
    EXPECT_EQ(coins(copy)->Value(), 3);
}

TEST_F(HostingTest, ABlackboardBehaviourSavedAndLoadedHasTheSameVariablesAndObjects) {
    const Ref<GameObject> chest = LoadObject(R"({"name": "Chest", "components": [
        {"type": "BlackboardMainBehaviour", "_blackboard": {"_dictionary": {"@k/Coins": 3, "@k/Lid": "#self"}}}]})");
    const auto saved = chest->GetComponent<BlackboardMainBehaviour>();
    const auto loaded = LoadObject(R"({"components": [{"type": "BlackboardMainBehaviour"}]})")
                            ->GetComponent<BlackboardMainBehaviour>();
    const FieldInfo& data = *saved->GetType().FindField("_blackboard");
    EXPECT_EQ(data.pairJson, "_serializedData");
    ObjectList objects;
    // References to objects go into the list instead of the JSON, so Deserialize needs the same
    // list to restore Lid.
    const Json json = ObjectSerializer::Serialize(Any(data.type, data.In(saved.Get())), objects);
    ObjectSerializer::Deserialize(Json::Parse(json.Dump()), data.type, objects)
        .CopyTo(data.type, data.In(loaded.Get()));

    EXPECT_EQ(loaded->Get<int>(Content<intCVK>("@k/Coins"))->Value(), 3);
    // Lid still means the first chest, not the object that the data was loaded into.
    EXPECT_EQ(loaded->Get<Ref<GameObject>>(Content<GameObjectCVK>("@k/Lid"))->Value(), chest);
    std::vector<std::string> ids;
    for (const auto& [id, variable] : loaded->StringKeyDictionary()) ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre("Coins", "Lid"));
}

}  // namespace

}  // namespace QZ::Vorlund::Weave
