/*
 * Checks that an attack's hit window forgets an actor that leaves its zone, whatever the actor's
 * faction has become meanwhile. The hero carries both the animation player that tracks the hit and
 * end events and the attacker state whose window runs between them. The test enters the player
 * first and the attacker second, then moves the victim out, in and out again, and reads its health
 * variable.
 */
#include "game/characters/animation/GenericAnimationPlayerState.h"
#include "game/combat/melee/MoveStates.h"
#include "game/tests/characters/animation/AnimatedActorTest.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"

namespace QZ::Game {

namespace {

/// A swing whose window is open from its hit event to its end, over a zone around the hero.
class HitWindowTest : public AnimatedActorTest {
protected:
    void SetUp() override {
        AnimatedActorTest::SetUp();
        AddContent("keys/window.json", R"([{"type": "TriggerDetectorListCVK", "name": "Zone"},
            {"type": "TagContainerCVK", "name": "Damageable"}, {"type": "stringCVK", "name": "Faction"},
            {"type": "floatCVK", "name": "Health"}])");
        Load(
            R"({"type": "GenericAnimationPlayerState", "_kinemixCVK": "@keys/Player", "_clip": "@clips/Swing",
                "_isBusyAnimatingCVK": "@keys/Busy", "_endAEK": "@keys/End", "_trackedEvents": ["@keys/Hit", "@keys/End"]},
            {"type": "TriggerDetectorListAnimationAttackerMockState", "_detectorListCVK": "@keys/Zone",
                "_damageableTagContainerCVK": "@keys/Damageable", "_animationPlayer": "#self",
                "_attackStart": "@keys/Hit", "_attackEnd": "@keys/End", "_factionCVK": "@keys/Faction",
                "_damagedCVK": "@keys/Health", "_damage": 3},
            {"type": "SphereCollider", "radius": 2, "isTrigger": true}, {"type": "TriggerDetector"},
            {"type": "TriggerDetectorList"}, {"type": "TagContainer", "_tags": ["Prey"]})",
            R"("@keys/Zone": "#self", "@keys/Damageable": "#self",)");
        Find<TriggerDetectorList>("Hero")->BeginIfNot();
        // The victim loads at x = 1, inside the radius of 2, and its faction matches the tag Prey,
        // so it can be struck from the start.
        victim = LoadObject(R"({"name": "Victim", "position": [1, 0, 0], "components": [
            {"type": "MonoActor", "_actorBlackboard": "#self"}, {"type": "GameObjectEvents"}, {"type": "BoxCollider"},
            {"type": "VariableBlackboard", "_dictionary": {"@keys/Faction": "Prey", "@keys/Health": 10}}]})")
                     ->GetComponent<Actor>();
        victim->InitializeIfNot();
        Step(2);
    }
    void Place(float x) {
        // The run after the move gives the zone time to notice it before the caller reads the
        // health.
        victim->GetTransform()->SetPosition({x, 0, 0});
        RunFor(0.1f);
    }
    float Health() {
        return Content<floatCVK>("@keys/Health")->Get(victim->GetVariableBlackboard())->Value();
    }

    Ref<Actor> victim;
};

TEST_F(HitWindowTest, OneWhoLeavesIsForgottenEvenWhenItsFactionHasChanged) {
    Enter<GenericAnimationPlayerState>();
    Enter<TriggerDetectorListAnimationAttackerMockState>();
    RunFor(0.6f);
    Content<stringCVK>("@keys/Faction")->Get(victim->GetVariableBlackboard())->SetValue("Kin");
    Place(6);
    // One blow of 3 takes the health from 10 to 7.
    EXPECT_EQ(Health(), 7);
    // The victim comes back as Kin, which is not among the tags, so its next exit must cost
    // nothing; a record kept from before would bring it to 4.
    Place(1);
    Place(6);
    EXPECT_EQ(Health(), 7) << "it is struck once, as it leaves while it was recorded";
}

}  // namespace

}  // namespace QZ::Game
