/*
 * Checks that bodies inside a trigger zone become enters and exits of actors, through a detector
 * component, through two detector states, and through states that start or stop a list found in a
 * blackboard. Tests load an object named Zone, subscribe with Hear, move foes along x and compare
 * the text collected since the last read. MoveTo and Settle empty that text as they return it, so
 * a call whose result is dropped also discards what it raised.
 */
#include "vorlund-core/sensing/ActorDetector.h"

#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/actors/objects/GameObjectEvents.h"
#include "vorlund-core/actors/objects/TagContainer.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"
#include "vorlund-core/sensing/ActorDetectorState.h"
#include "vorlund-core/sensing/ColliderHandler.h"
#include "vorlund-core/sensing/TriggerDetectorListStates.h"
#include "vorlund-core/sensing/TriggerListActorDetectorState.h"
#include "vorlund-core/tests/sensing/SensingTest.h"

namespace QZ::Vorlund::Core {

namespace {

class ActorDetectorTest : public SensingTest {
protected:
    // A Foe passes both filters of LoadDetector as it stands: its Faction is Red and its tag
    // container holds Hostile. The pool member component lets the pooling test hand it back.
    ActorDetectorTest() {
        AddContent("keys/test.json", R"([{"type": "stringCVK", "name": "Faction"},
                                         {"type": "TriggerDetectorListCVK", "name": "List"}])");
        AddContent("templates/foe.json", R"({"name": "Foe", "extends": "@templates/Visitor",
          "overrides": {"#self:VariableBlackboard": {"_dictionary": {"@keys/Faction": "Red"}}},
          "components": [{"type": "TagContainer", "_tags": ["Hostile"]},
                         {"type": "GameObjectPoolMemberBehaviour"}]})");
    }

    /// The zone as an actor, with these further components.
    void LoadZone(const std::string& components) {
        // The List key points back at the zone, so states that look the list up by key find the
        // one on this object. The text before the components ends with a comma, so at least one
        // component must be passed for the JSON to be valid.
        Load("Zone", "Zone",
             R"("components": [
            {"type": "MonoActor", "_actorBlackboard": "#self", "_initializeOnAwake": true},
            {"type": "VariableBlackboard", "_dictionary": {"@keys/List": "#self"}},)" +
                 components + "]");
    }

    // An actor has to pass both filters: "a" wants the faction Red, "b" wants one of the tags Wild
    // and Hostile, of which a Foe has the second. The list is begun by hand, as no state does it
    // here.
    Ref<ActorDetector> LoadDetector() {
        LoadZone(
            R"({"type": "ActorDetector", "_triggerDetector": "#self", "_filters": ["#a", "#b"]},
          {"type": "StringVariableFilterADF", "id": "a", "_stringVarCVK": "@keys/Faction",
           "_allowedStrings": ["Red"]},
          {"type": "TagContainerFilterOnActorGameObjectADF", "id": "b",
           "_anyAllowedTags": ["Wild", "Hostile"]})");
        Find<TriggerDetectorList>("Zone")->BeginIfNot();
        const auto detector = Find<ActorDetector>("Zone");
        Hear(detector->onActorEnter, "enter");
        Hear(detector->onActorExit, "exit");
        return detector;
    }

    // Enters the state directly with the zone's actor, with no state machine in between, so a test
    // that cares about the exit calls CheckoutExit itself.
    template <class State>
    Ref<State> Enter() {
        Find<State>("Zone")->CheckoutEnter(Find<Actor>("Zone"));
        return Find<State>("Zone");
    }

    // Writes to the blackboard of this one object; other foes keep the Red of their template.
    void SetFaction(const Ref<GameObject>& object, const std::string& faction) {
        const auto blackboard = object->GetComponent<Actor>()->GetVariableBlackboard();
        Content<stringCVK>("@keys/Faction")->Get(blackboard)->SetValue(faction);
    }
};

// The second round repeats the first with the same expectations. An entry left over from the first
// life would show up as a missing "enter A" or as a list of detected actors that isn't empty.
TEST_F(ActorDetectorTest, APooledActorLeavesNoEntryAndIsSeenAgainInItsNextLife) {
    const auto detector = LoadDetector();
    const auto pool = CreateGameObject("Pool")->AddComponent<PMDefaultHandledGameObjectPool>();
    for (int life = 0; life < 2; ++life) {
        const Ref<GameObject> foe = pool->Retrieve(Content<GameObject>("@templates/Foe"));
        foe->SetName("A");
        EXPECT_EQ(MoveTo(foe, 0), "enter A");
        // The foe goes back to the pool while it is still inside the zone, so the exit comes from
        // its being put away and not from a movement.
        foe->GetComponent<GameObjectPoolMemberBehaviour>()->ReturnPool();
        EXPECT_EQ(Settle(), "exit A");
        EXPECT_TRUE(detector->DetectedActors().empty());
    }
}

// Three visitors fail in different ways: the blue one by its faction, the untagged one for want of
// a tag container, the plain one on both counts. The last foe enters as Red and is Blue when it
// leaves, yet its exit is raised, because the filters aren't a condition for leaving.
TEST_F(ActorDetectorTest, FiltersDecideWhoEntersButKeepNobodyIn) {
    LoadDetector();
    const auto blue = Load("Blue", "Foe"), untagged = Load("Untagged", "Foe"), a = Load("A", "Foe");
    SetFaction(blue, "Blue");
    DestroyImmediate(untagged->GetComponent<TagContainer>());
    EXPECT_EQ(MoveTo(blue, 0) + MoveTo(untagged, 0) + MoveTo(Load("Plain", "Visitor"), 0), "");
    EXPECT_EQ(MoveTo(a, 0), "enter A");
    SetFaction(a, "Blue");
    EXPECT_EQ(MoveTo(a, 10), "exit A");
}

TEST_F(ActorDetectorTest, PassesOverAnObjectThatTheListNoLongerHoldsWhenItsEnterArrives) {
    const auto detector = LoadDetector();
    const auto list = Find<TriggerDetectorList>("Zone");
    // The detector is off while the listener is added, so that its own subscription, renewed on
    // enabling, comes after the listener. By the time it hears of the foe, the foe has been
    // switched off and has left the list.
    detector->SetEnabled(false);
    list->onUniqueEnter.Add([&](const Ref<GameObject>& object) { object->SetActive(false); });
    detector->SetEnabled(true);
    EXPECT_EQ(MoveTo(Load("A", "Foe"), 0), "");
    EXPECT_TRUE(detector->DetectedActors().empty() && list->DetectedObjects().empty());
}

// A is inside before the detector goes off, B enters while it is off, and enabling reports both.
// That "enter A" comes a second time shows that disabling forgot A, and the empty text after B's
// move shows that it did so without an exit.
TEST_F(ActorDetectorTest, CatchesUpWhenEnabledAndForgetsInSilence) {
    const auto detector = LoadDetector();
    MoveTo(Load("A", "Foe"), 0);
    detector->SetEnabled(false);
    EXPECT_EQ(MoveTo(Load("B", "Foe"), 0), "");
    detector->SetEnabled(true);
    EXPECT_EQ(Settle(), "enter A, enter B");
    // Stopping the list empties the detector as well, again without an exit for A or B.
    Find<TriggerDetectorList>("Zone")->StopIfNot();
    EXPECT_EQ(Settle(), "");
    EXPECT_TRUE(detector->DetectedActors().empty());
}

TEST_F(ActorDetectorTest, TheDetectorStateHoldsActorsOnlyWhileEntered) {
    LoadZone(R"({"type": "ActorDetectorState", "_allowedTagList": ["Visitor"]})");
    const auto state = Enter<ActorDetectorState>();
    Hear(state->onFirstEnter, "first");
    Hear(state->onLastExit, "last");
    Hear(state->onUniqueEnter(), "enter");
    Hear(state->onUniqueExit(), "exit");
    Hear(state->onFocusedActorChanged, "focus");
    // "first" is heard twice because the foe has two colliders and each raises it while A is the
    // sole object held. B adds neither a "first" nor a focus, since A is already there.
    EXPECT_EQ(MoveTo(Load("A", "Foe"), 0), "focus A, enter A, first, first");
    EXPECT_EQ(MoveTo(Load("B", "Foe"), 0), "enter B");
    // The handler on Front lists both colliders, so this takes A out completely and the focus
    // passes to B.
    Find<ColliderHandler>("A/Front")->DisableColliders();
    EXPECT_EQ(Settle(), "focus B, exit A");
    Destroy(Find("A"));
    Destroy(Find("B"));
    // A had left before it was destroyed, so just B's exit is raised.
    EXPECT_EQ(Settle(), "focus cleared, last, exit B");

    MoveTo(Load("C", "Foe"), 0);
    // C is still inside when the state is exited. It is dropped without an exit or a focus event,
    // and the zone's collider is switched off with the state.
    state->CheckoutExit();
    EXPECT_EQ(Settle(), "");
    EXPECT_FALSE(state->HasFocusedActor() || Find<Collider>("Zone")->Enabled());
}

TEST_F(ActorDetectorTest, TheDetectorStateLetsGoOfAnActorSwitchedOffAsOfOneDestroyed) {
    LoadZone(R"({"type": "ActorDetectorState", "_allowedTagList": ["Visitor"]})");
    const auto state = Enter<ActorDetectorState>();
    Hear(state->onLastExit, "last");
    Hear(state->onUniqueExit(), "exit");
    Hear(state->onFocusedActorChanged, "focus");
    // Both ways must give the same text. The foe that is merely switched off stays in the scene
    // under the name A during the second round and must add nothing to it.
    const Listener<GameObject&> ways[] = {[](GameObject& foe) { foe.SetActive(false); },
                                          [&](GameObject& foe) { Destroy(&foe); }};
    for (const auto& vanish : ways) {
        const auto foe = Load("A", "Foe");
        MoveTo(foe, 0);
        vanish(*foe);
        EXPECT_EQ(Settle(), "focus cleared, last, exit A");
        EXPECT_TRUE(state->DetectedActors().empty());
    }
}

// The first notice of the destruction takes A out, and the second finds it no longer held. Without
// that check "exit A" would be heard twice.
TEST_F(ActorDetectorTest, TheDetectorStateRaisesNoExitForADestructionOfAnActorNoLongerHeld) {
    LoadZone(R"({"type": "ActorDetectorState", "_allowedTagList": ["Visitor"]})");
    const auto state = Enter<ActorDetectorState>();
    Hear(state->onLastExit, "last");
    Hear(state->onUniqueExit(), "exit");
    MoveTo(Load("A", "Foe"), 0);
    // Each of its two colliders has the state hear the destruction of the events.
    DestroyImmediate(Find<GameObjectEvents>("A"));
    EXPECT_EQ(Settle(), "last, exit A");
    EXPECT_TRUE(state->DetectedActors().empty());
}

// The plain visitor has no tag container, which this state requires, so it isn't added to the
// group.
TEST_F(ActorDetectorTest, TheListStateKeepsAGroupOfTaggedActors) {
    LoadZone(R"({"type": "ActorGroup"}, {"type": "TriggerListActorDetectorState",
      "_triggerDetectorList": "#self", "_detectionGroup": "#self",
      "_requireTagContainer": true, "_requiredObjectTag": "Hostile"})");
    const auto state = Enter<TriggerListActorDetectorState>();
    Hear(Find<ActorGroup>("Zone")->onActorAdded, "add");
    Hear(Find<ActorGroup>("Zone")->onActorRemoved, "remove");
    const auto a = Load("A", "Foe");
    EXPECT_EQ(MoveTo(Load("Plain", "Visitor"), 0), "");
    EXPECT_EQ(MoveTo(a, 0), "add A");
    EXPECT_EQ(MoveTo(a, 10), "remove A");
    MoveTo(a, 0);
    // The foe is inside at this point. The empty text covers both the exit of the state and the
    // later departure: neither raises a removal from the group.
    state->CheckoutExit();
    EXPECT_EQ(MoveTo(a, 10), "");
}

TEST_F(ActorDetectorTest, StatesStartAndStopTheListInTheBlackboard) {
    LoadZone(R"({"type": "StartTriggerDetectorListOnEnterState", "_detectorListCVK": "@keys/List"},
      {"type": "StopTriggerDetectorListOnExitState", "_detectorListCVK": "@keys/List"},
      {"type": "ActivationTriggerDetectorListState", "_triggerDetectorListCVK": "@keys/List"})");
    const auto list = Find<TriggerDetectorList>("Zone");
    // The starting state acts on entry alone, so the list goes on running after its exit. The
    // stopping state acts on exit alone, which is why the list still runs once it has been
    // entered. The activation state does both.
    Enter<StartTriggerDetectorListOnEnterState>()->CheckoutExit();
    const auto stopper = Enter<StopTriggerDetectorListOnExitState>();
    EXPECT_TRUE(list->IsRunning());
    stopper->CheckoutExit();
    EXPECT_FALSE(list->IsRunning());
    const auto activation = Enter<ActivationTriggerDetectorListState>();
    EXPECT_TRUE(list->IsRunning());
    activation->CheckoutExit();
    EXPECT_FALSE(list->IsRunning());
}

}  // namespace

}  // namespace QZ::Vorlund::Core
