/*
 * Checks the order of component callbacks, what happens when objects change or vanish in the
 * middle of them, scene loading and parenting. Probes write each callback into a diary that
 * belongs to the world, and a reaction set under a callback's name runs right after its line is
 * written. A test acts, steps the world and compares the diary, which is emptied by every take.
 * The expected lists are therefore the full sequence since the last take.
 */
#include "engine/tests/scene/Probe.h"

namespace QZ::Vorlund::Engine {

namespace {

using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, CallbacksFollowScriptOrderAndWaitForActivation) {
    LoadObjects(R"([{"name": "A", "components": [{"type": "Probe"}]},
                    {"name": "Off", "active": false, "components": [{"type": "Probe"}]},
                    {"name": "Idle", "components": [{"type": "Probe", "enabled": false}]},
                    {"name": "Early", "components": [{"type": "EarlyProbe"}]}])");
    Step();
    // Early is loaded last but runs at -1 and so comes first. Created and enabled come in pairs
    // for each component, while started, frame and late are separate passes over all. Idle is
    // created but not enabled, and the inactive Off is not even created.
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("Early created", "Early enabled", "A created", "A enabled",
                            "Idle created", "Early started", "A started", "Early frame", "A frame",
                            "Early late", "A late"));

    Find("Early")->SetActive(false);
    Find<Probe>("A")->SetEnabled(false);
    // Activation makes up for everything missed: Off is created, enabled and started, then takes
    // part in the same frame.
    Find("Off")->SetActive(true);
    Step();
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("Early disabled", "A disabled", "Off created", "Off enabled",
                            "Off started", "Off frame", "Off late"));
}

TEST_F(LifecycleTest, AComponentRestsFromACallbackInItsPlaceWhileEnabledOrNot) {
    LoadObjects(R"([{"name": "A", "components": [{"type": "Probe"}]},
                    {"name": "B", "components": [{"type": "Probe"}]}])");
    Step();
    Probe::TakeDiary();
    const Ref<Probe> a = Find<Probe>("A");
    // Resting skips only the late callback; the frame callback goes on.
    a->RestFromLateFrame(true);
    // Woken by a callback before its turn, it is called in that same run.
    Find<Probe>("B")->reactions.Add("frame", [&] { a->RestFromLateFrame(false); });
    Step();
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A frame", "B frame", "A late", "B late"));

    Find<Probe>("B")->reactions.Clear();
    // With no reaction to wake it, A now misses its late turn.
    a->RestFromLateFrame(true);
    Step();
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A frame", "B frame", "B late"));
    // Enabling again moves A behind B in the order, but does not end its rest.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Step();
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("A disabled", "A enabled", "B frame", "A frame", "B late"));
    a->RestFromLateFrame(false);
    Step();
    // Once awake, A is called late in its new place after B, matching the frame order.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("B frame", "A frame", "B late", "A late"));
}

TEST_F(LifecycleTest, ASubtreeCanBeReachedUntilItsLastDestroyCallback) {
    LoadFamily();
    const Ref<Probe> a = Find<Probe>("A"), b = Find<Probe>("B");
    Ref<GameObject> latecomer;
    // Adds a child to A during the very last callback of the subtree, when A has already been told
    // that it is destroyed but must still be reachable.
    b->reactions["destroyed"] = [&] {
        latecomer = CreateGameObject("C", a->GetTransform());
        latecomer->AddComponent<Probe>();
    };
    Destroy(a->GetGameObject());
    // Destroy only marks the object: it lives through one more whole frame before the subtree is
    // disabled, then destroyed, parent first.
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("A frame", "B frame", "A late", "B late", "A disabled", "B disabled",
                            "A destroyed", "B destroyed", "C created", "C enabled", "C disabled",
                            "C destroyed"));
    // The latecomer gets its full set of callbacks and goes in the same step, so it cannot outlive
    // its parent.
    EXPECT_FALSE(a || b || latecomer);
}

TEST_F(LifecycleTest, AnyCallbackMayUnloadItsOwnSceneOrDestroyItsParent) {
    // Eight runs, each callback with both ways of ending. In each, B's own callback takes away the
    // tree that B is in.
    for (const char* callback : {"frame", "late", "disabled", "destroyed"}) {
        for (const bool unload : {true, false}) {
            const Ref<Scene> scene = LoadFamily();
            const Ref<GameObject> a = Find("A");
            Find<Probe>("B")->reactions[callback] = [&] {
                unload ? Service<SceneManager>().Unload(scene) : DestroyImmediate(a);
            };
            // Without this the disabled and destroyed callbacks would not come. The frame and late
            // ones still run first, as the destruction waits.
            Destroy(Find("B"));
            Step(2);
            EXPECT_FALSE(a) << callback;
            const std::vector<std::string> diary = Probe::TakeDiary();
            // Two destructions overlap here, one pending and one from inside the callback, and
            // each object must be told exactly once.
            EXPECT_EQ(std::ranges::count(diary, "A destroyed"), 1) << callback;
            EXPECT_EQ(std::ranges::count(diary, "B destroyed"), 1) << callback;
        }
    }
}

TEST_F(LifecycleTest, AFailingCallbackIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    LoadFamily();
    // Using an empty Ref throws. The error must be logged with the object path and component type,
    // and B must still get its late callback.
    Find<Probe>("B")->reactions["frame"] = [] { Ref<Transform>()->Position(); };
    Step();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].where, "A/B/Probe");
    EXPECT_THAT(TakeErrors(), ElementsAre("Used an empty reference to Transform"));
    EXPECT_THAT(Probe::TakeDiary(), Contains("B late"));
}

TEST_F(LifecycleTest, ScenesLoadAndUnloadAFrameLaterAndSpareWhatIsKept) {
    AddContent("scenes/level.json",
               R"({"name": "Level", "objects": [{"name": "A"}, {"name": "B"}]})");
    SceneManager& scenes = Service<SceneManager>();
    // An unknown scene gives an empty result, not an exception. Scenes are found by the name
    // inside the JSON, "Level", not by the file name.
    EXPECT_FALSE(scenes.LoadAsync("Nowhere"));
    const auto loading = scenes.LoadAsync("Level");
    EXPECT_FALSE(loading->isDone || FindGameObject("A"));
    Step();
    EXPECT_TRUE(loading->isDone);

    // B is taken out of the scene's fate before the unload, which again takes effect only in the
    // next step.
    scenes.KeepAcrossScenes(Find("B"));
    scenes.UnloadAsync("Level");
    Step();
    EXPECT_FALSE(FindGameObject("A"));
    EXPECT_TRUE(FindGameObject("B"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndFollowsTheParent) {
    LoadObjects(R"([{"name": "P", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2},
                    {"name": "C", "position": [5, 0, 0]}])");
    const Ref<Transform> parent = Find<Transform>("P"), child = Find<Transform>("C");
    child->SetParent(parent);
    // C is 4 m along x, which is forward for a parent turned by 90 degrees, and scale 2 halves it:
    // (0, 0, 2). The world scale stays 1.
    EXPECT_THAT(child->LocalPosition(), IsNear({0, 0, 2}));
    EXPECT_THAT(child->WorldScale(), IsNear({1, 1, 1}));
    parent->SetRotation({});
    // Turned back, the parent carries the child along: 1 on x, and 2 * 2 = 4 on z.
    EXPECT_THAT(child->Position(), IsNear({1, 0, 4}));
    // A parent under its own child would make a loop, so it is refused.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
    parent->GetGameObject()->SetActive(false);
    EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
