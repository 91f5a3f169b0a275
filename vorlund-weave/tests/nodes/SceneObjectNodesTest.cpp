/*
 * Checks nodes that reach from a graph into the scene: trigger zones, component lookups, cameras
 * and vibration. Here a GraphRig takes two more texts, one that binds variables to scene objects
 * by "#Name", with a component type after a colon where one is needed, and one that lists the
 * objects themselves. The tests compare what the nodes give with what the scene's own components
 * or services hold.
 */
#include "engine/camera/Camera.h"
#include "engine/device/Haptics.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/variables/IVariableOwner.h"
#include "vorlund-weave/tests/support/NodeTest.h"

namespace QZ::Vorlund::Weave {

namespace {

using SceneObjectNodesTest = NodeTest;

// Gives empty answers throughout, because the lookup test compares just which instance was found.
struct Owner : Component, IVariableOwner {
    Ref<IVariableOwnerType> OwnerType() const override { return {}; }
    Any GetVariableValue(Key) override { return {}; }
    void SetVariableValue(Key, const Any&) override {}
    bool ContainsVariable(Key) override { return false; }
};

TEST_F(SceneObjectNodesTest, DetectorNodesFollowAVisitorThroughAZoneAndReadTheListsOwnList) {
    const GraphRig graph(
        {R"([
        {"id": "in", "node": "TriggerDetectorEnter", "TriggerDetector": "$Zone", "Out Invoked":
            {"node": "Mark", "Text": {"node": "CompareColliderTagNode", "Collider": "<in", "Required Tag": "Hero"}}},
        {"id": "out", "node": "TriggerDetectorExit", "TriggerDetector": "$Zone", "Out Invoked": {"node": "Mark", "Text": "<out"}},
        {"node": "TriggerDetectorListFirstEnter", "TriggerDetectorList": "$List", "Out Invoked": {"node": "Mark", "Text": "first"}},
        {"node": "TriggerDetectorListLastExit", "TriggerDetectorList": "$List", "Out Invoked": {"node": "Mark", "Text": "last"}},
        {"id": "new", "node": "TriggerDetectorListUniqueEnter", "TriggerDetectorList": "$List", "Out Invoked":
            [{"node": "Mark", "Text": "<new.Entered Game Object"}, "count"]},
        {"node": "TriggerDetectorListUniqueExit", "TriggerDetectorList": "$List", "Out Invoked": "count"},
        {"id": "count", "node": "Mark", "Text": {"node": "GetIListCountNode<GameObject>", "IList": "<new.Detected Objects"}}])",
         R"({"Zone": {"type": "TriggerDetector"}, "List": {"type": "TriggerDetectorList"}})",
         R"({"Zone": "#Zone:TriggerDetector", "List": "#Zone:TriggerDetectorList"})",
         R"({"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true},
            {"type": "TriggerDetector"}, {"type": "TriggerDetectorList"}]},
           {"name": "Visitor", "tag": "Hero", "components": [{"type": "SphereCollider"},
            {"type": "GameObjectEvents"}, {"type": "Rigidbody", "isKinematic": true}]})"});
    // Neither object is given a position, so the visitor starts inside the zone and enters it in
    // the first steps. The graph is restarted and the list begun before those steps run.
    graph.Restart();
    Find<TriggerDetectorList>("Zone")->InitializeIfNot();
    Find<TriggerDetectorList>("Zone")->BeginIfNot();
    Step(3);
    // The detector marks "true" for the matching tag. The list then reports the visitor as a new
    // entry with a count of 1, so the object is in the list before the event fires; "first" comes
    // last.
    EXPECT_EQ(TakeTrail(), "true Visitor 1 first");
    // Kept across the visitor's leaving: that it is empty at the end shows that the port hands out
    // the component's live list and no copy.
    const auto detected = graph.Read("new.Detected Objects").As<SharedList<Ref<GameObject>>>();
    EXPECT_EQ(detected, Find<TriggerDetectorList>("Zone")->DetectedObjectList());
    // The body is kinematic, so it stays where the test puts it, and this move takes it out of the
    // zone.
    Find("Visitor")->GetTransform()->SetPosition({9, 0, 0});
    Step(3);
    // The object is taken out of the list before the exit event, hence the count of 0.
    EXPECT_EQ(TakeTrail(), "Visitor 0 last");
    EXPECT_TRUE(detected->empty());
    EXPECT_EQ(graph.Node("in").Title(), "Trigger Detector - Enter\n[$Zone]");
    // This title is put in capitals as a whole, the variable's name included, unlike the
    // detector's title above.
    EXPECT_EQ(graph.Node("new").Title(), "TRIGGER DETECTOR LIST - UNIQUE ENTER\n[$LIST]");
}

TEST_F(SceneObjectNodesTest, LookupsPreferTheComponentItselfAndFollowPointers) {
    // The scene text names Owner as a component type, so it must be registered before the rig
    // reads it.
    types.Add<Owner>();
    const GraphRig graph({R"([
        {"id": "itself", "node": "GetIVariableOwnerByComponent", "Component": "$Second"},
        {"id": "first", "node": "GetIVariableOwnerByGameObject", "GameObject": "$Arm"},
        {"id": "main", "node": "GetMainBehaviourByComponent", "Component": "$Second"},
        {"id": "main2", "node": "GetMainBehaviourByGameObject", "GameObject": "$Arm"}])",
                          R"({"Second": {"type": "Component"}, "Arm": {"type": "GameObject"}})",
                          R"({"Second": "#second", "Arm": "#Arm"})",
                          R"({"name": "Body", "components": [{"type": "BlackboardMainBehaviour"}]},
           {"name": "Arm", "components": [{"type": "Owner"}, {"type": "Owner", "id": "second"},
            {"type": "TransformPointer", "_pointedTransform": "#Body"}]})"});
    // Arm carries two owners. Going through the object would find the first one, so getting the
    // second back shows that the given component is tried before its neighbours.
    EXPECT_EQ(graph.Read("itself"), graph.Variable("Second")->Value());
    // Starting from the object instead, the first of the two owners wins.
    EXPECT_EQ(graph.Read("first"), Any(Find<Owner>("Arm")));
    // Arm has no main behaviour of its own. Both lookups follow its TransformPointer to Body and
    // find the one there.
    EXPECT_EQ(DisplayText(graph.Read("main")), "Body");
    EXPECT_EQ(DisplayText(graph.Read("main2")), "Body");
}

TEST_F(SceneObjectNodesTest, AGraphSetsUpTheCameraStackAndVibration) {
    const GraphRig graph(
        {R"([{"node": "OnStart", "Out": {"node": "InjectCameraAsOverlay", "Overlay Camera": "$Hud",
                                "Out": {"node": "ToggleVibration", "Is Active": false}}}])",
         R"({"Hud": {"type": "Camera"}})", R"({"Hud": "#Hud:Camera"})",
         R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]},
           {"name": "Hud", "components": [{"type": "Camera"}]})"});
    // Eye is the main camera by its tag. The stack must hold Hud and nothing else, so a second
    // overlay entry would fail here.
    EXPECT_THAT(Camera::Main()->stack, ElementsAre(Find<Camera>("Hud")));
    // Vibration is switched off by the node behind the camera node, so this also shows that the
    // flow went on through Out.
    EXPECT_FALSE(Service<Haptics>().outputEnabled);
}

}  // namespace

}  // namespace QZ::Vorlund::Weave
