/*
 * Tests the nodes that act on actors and game objects, either directly or through the type keys of
 * the registries. The graphs are given as JSON with named entry nodes, and Send starts one of
 * them. Objects are registered under the key Foe, and results are read from the actors, from
 * Receiver's event or from the trail.
 */
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/registries/ModelRegistries.h"
#include "vorlund-core/variables/ActionKey.h"
#include "vorlund-weave/tests/support/NodeTest.h"

namespace QZ::Vorlund::Weave {

namespace {

// Reports an action key it is given as text, such as "A:Go" for the object A and the key Go.
struct Receiver : Component, IActionKeyInvokable<> {
    void Invoke(const Ref<ActionKey<>>& key) override {
        onInvoked.Raise(Name() + ":" + key->Name());
    }

    Event<std::string> onInvoked;
};

class ActorNodesTest : public NodeTest {
protected:
    ActorNodesTest() {
        // The type has to be known before JSON that names a "Receiver" is loaded.
        types.Add<Receiver>();
        AddContent("k/k.json", R"([{"type": "GameObjectKey", "each": ["Foe", "Unknown"]},
            {"type": "ActionKey", "name": "Go"}, {"type": "BlackboardKey", "name": "Level"},
            {"type": "ListGameObjectCVK", "each": ["Lamps", "Missing"]}])");
        foe = Content<GameObjectKey>("@k/Foe");
    }

    Ref<Actor> AddFoe(const std::string& actorClass) {
        const auto actor =
            LoadObject(R"({"name": "Foe", "components": [{"type": "VariableBlackboard"},
            {"_actorBlackboard": "#self", "type": ")" +
                       actorClass + R"("}]})")
                ->GetComponent<Actor>();
        Resolve<IModelActorRegistry>()->Register(foe, actor);
        return actor;
    }

    Ref<GameObjectKey> foe;
};

TEST_F(ActorNodesTest, TypeNodesDriveEveryActorButBeginAndStopOnlyRunnableOnes) {
    const GraphRig graph = InjectedGraph(R"([
        {"id": "begin", "node": "InitializeActorType", "Container": "$DiContainer", "Type": "@k/Foe",
         "Out": {"node": "BeginRunnableActorType", "Container": "$DiContainer", "Type": "@k/Foe"}},
        {"id": "stop", "node": "StopRunnableActorType", "Container": "$DiContainer", "Type": "@k/Foe"},
        {"id": "finish", "node": "FinishActorType", "Container": "$DiContainer", "Type": "@k/Unknown",
         "Out": {"node": "FinishActorType", "Container": "$DiContainer", "Type": "@k/Foe"}}])");
    // The actors join after the graph is built, so the nodes have to look them up when a flow
    // arrives.
    const Ref<Actor> plain = AddFoe("MonoActor"), runnable = AddFoe("RunnableActor");
    graph.Send("begin");
    Step(2);
    EXPECT_TRUE(plain->IsInitialized() && !plain->IsRunning());
    EXPECT_TRUE(runnable->IsRunning());
    graph.Send("stop");
    Step(2);
    EXPECT_FALSE(runnable->IsRunning());
    // The flow passes through Unknown, a type with no actors, before it reaches Foe, so an empty
    // type must not stop it.
    graph.Send("finish");
    EXPECT_FALSE(plain->IsInitialized() || runnable->IsInitialized());
}

TEST_F(ActorNodesTest, ActionKeysReachEachReceiverEvenWhenItLeavesTheListAtOnce) {
    const GraphRig graph = InjectedGraph(
        R"([
        {"id": "one", "node": "InvokeActionKeyNode", "IActionInvokable": "$Receiver", "Invoked Action": "@k/Go"},
        {"id": "object", "node": "InvokeActionOnGameObject", "Game Object": "$A", "Action Key": "@k/Go"},
        {"id": "list", "node": "InvokeActionOnGameObjectList", "GameObject List": "$List", "Action Key": "@k/Go"},
        {"id": "type", "node": "InvokeActionOnGameObjectType", "Container": "$DiContainer", "Type": "@k/Foe", "Action Key": "@k/Go"},
        {"id": "global", "node": "InvokeActionOnListGameObject", "Blackboard Key": "@k/Level",
         "ListGameObjectCVK": "@k/Missing", "Action": "@k/Go",
         "Out Invoked": {"node": "InvokeActionOnListGameObject", "Blackboard Key": "@k/Level",
                         "ListGameObjectCVK": "@k/Lamps", "Action": "@k/Go"}}])",
        R"(, "A": {"type": "GameObject"}, "Receiver": {"type": "IActionKeyInvokable"}, "List": {"type": "List<GameObject>"})",
        R"(, "A": "#A", "Receiver": "#B:Receiver", "List": {"type": "List<GameObject>", "value": ["#B", null, "#Context"]})",
        R"(, {"name": "A", "components": [{"type": "Receiver"}, {"type": "Receiver"}]},
             {"name": "B", "components": [{"type": "Receiver"}, {"type": "VariableBlackboard", "_isGlobal": true,
              "_globalAtAwake": true, "_blackboardKey": "@k/Level", "_dictionary": {"@k/Lamps": ["#B"]}}]})");
    const auto registry = Resolve<IModelGameObjectRegistry>();
    std::string heard;
    for (const char* name : {"A", "B"}) registry->Register(foe, Find(name));
    for (const Ref<Receiver>& receiver : FindComponents<Receiver>()) {
        receiver->onInvoked.Add([&, receiver](const std::string& text) {
            heard += text + " ";
            // Unregistering from within the call changes the registry while the "type" node is
            // still going through its objects; B must be reached all the same.
            registry->Unregister(foe, receiver->GetGameObject());
        });
    }
    // Drops what the set-up logged, so that the last check sees just the messages of the sends.
    TakeInfos();

    // "type" has to be first, since the listeners take A and B out of the registry. A is heard
    // twice for its two receivers, and "list" passes over the null entry and Context, which has no
    // receiver.
    const std::pair<const char*, const char*> cases[] = {{"type", "A:Go A:Go B:Go "},
                                                         {"one", "B:Go "},
                                                         {"object", "A:Go A:Go "},
                                                         {"list", "B:Go "},
                                                         {"global", "B:Go "}};
    for (const auto& [input, expected] : cases) {
        graph.Send(input);
        EXPECT_EQ(std::exchange(heard, {}), expected) << input;
    }
    // Only the missing list is logged, and the flow still goes on to Lamps, as the "global" case
    // shows.
    EXPECT_THAT(
        TakeInfos(),
        ElementsAre("Missing (ListGameObjectCVK) didn't exist in blackboard at scheduled flow"));
}

TEST_F(ActorNodesTest, TrackingSurvivesARestartWithOneSubscription) {
    const GraphRig graph = InjectedGraph(R"([
        {"id": "in", "node": "OnGameObjectRegister", "Container": "$DiContainer", "Out": {"node": "Mark", "Text": "<in.Type"}},
        {"id": "out", "node": "OnGameObjectUnregister", "Container": "$DiContainer", "Out": {"node": "Mark", "Text": "<out.GameObject"}}])");
    const auto comeAndGo = [&] {
        Resolve<IModelGameObjectRegistry>()->Register(foe, Find("Context"));
        Resolve<IModelGameObjectRegistry>()->Unregister(foe, Find("Context"));
        return TakeTrail();
    };
    // Starting "in" twice must still give one subscription; two would make the trail below "Foe
    // Foe Context".
    for (const char* input : {"in.Start Track", "in.Start Track", "out.Start Track"})
        graph.Send(input);
    graph.owner->StopGraph();
    // A stopped graph hears nothing, yet the tracking is remembered and resumes with StartGraph.
    EXPECT_EQ(comeAndGo(), "");
    graph.owner->StartGraph();
    EXPECT_EQ(comeAndGo(), "Foe Context");
    graph.Send("in.Stop Track");
    graph.Restart();
    // Stop Track outlasts the restart: "in" stays silent while "out" still reports.
    EXPECT_EQ(comeAndGo(), "Context");
}

}  // namespace

}  // namespace QZ::Vorlund::Weave
