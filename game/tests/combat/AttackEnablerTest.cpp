/*
 * Checks that an enabler notices those inside its trigger zone and forgets them when they leave.
 * The constructor runs the enabler with a zone of radius 3 and an attack distance of 10, and
 * Arrive places a possible victim and gives physics three steps to report it. The result is read
 * from one bool variable.
 */
#include "game/tests/characters/CharacterTest.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"

namespace QZ::Game {

namespace {

/// An enabler whose reach is wider than the zone that finds whom it may attack.
class AttackEnablerTest : public CharacterTest {
protected:
    AttackEnablerTest() {
        // These two are only keys here; Arrive gives them values on the other actor, where the
        // enabler has to read them.
        AddKeys("stringCVK", R"("faction")");
        AddKeys("TransformCVK", R"("moveTransform")");
        Declare("TriggerDetectorListCVK", "detectorList", R"("#Zone")");
        Declare("TransformCVK", "distanceCheckTransform", R"("#self")");
        Declare("boolCVK", "ableToAttackEnemy");
        Run(Bound("DistanceBasedAttackEnablerState",
                  "detectorList distanceCheckTransform ableToAttackEnemy faction moveTransform",
                  R"("_factionsToAttack": ["Prey"], "_requiredAttackDistance": 10)"),
            {},
            R"({"name": "Zone", "components": [{"type": "SphereCollider", "radius": 3, "isTrigger": true},
                {"type": "TriggerDetector"}, {"type": "TriggerDetectorList"}]})");
    }
    Ref<Actor> Arrive(float x) {
        const Ref<Actor> other =
            Begin(fmt::format(R"("position": [{}, 0, 0],)", x) +
                  Rig(R"("@test/faction": "Prey", "@test/moveTransform": "#self")", {},
                      R"({"type": "BoxCollider"}, {"type": "GameObjectEvents"})"));
        Step(3);
        return other;
    }
};

TEST_F(AttackEnablerTest, OneThatTheDetectorHoldsAlreadyCountsFromTheEntry) {
    actor->Stop();
    // The list gathers while the enabler is stopped, so no new arrival can tell it about this one.
    // It has to go through what the list already holds when it is entered.
    Find<TriggerDetectorList>("Zone")->BeginIfNot();
    Arrive(2);
    ASSERT_EQ(Find<TriggerDetectorList>("Zone")->DetectedObjects().size(), 1u);
    actor->Begin();
    Step();
    EXPECT_TRUE(Get<bool>("ableToAttackEnemy"));
}

TEST_F(AttackEnablerTest, OneWhoLeavesIsForgottenEvenWhenItsFactionHasChanged) {
    const Ref<Actor> prey = Arrive(2);
    EXPECT_TRUE(Get<bool>("ableToAttackEnemy"));
    Variable<std::string>(prey, "faction")->SetValue("Kin");
    // At 6 it is outside the zone but still within the attack distance of 10. If the departure
    // were ignored because the faction is now Kin, it would still count and the result would stay
    // true.
    prey->GetTransform()->SetPosition({6, 0, 0});
    Step(3);
    EXPECT_FALSE(Get<bool>("ableToAttackEnemy"));
}

}  // namespace

}  // namespace QZ::Game
