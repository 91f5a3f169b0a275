/*
 * Throws actors about and checks the flight, the landing and the errors reported for variables
 * that are lacking. The first test plays a whole knockback in the street, from the car's charge to
 * the walker's recovery. The other two use small rigs, so that the push and the error lines can be
 * compared exactly.
 */
#include "engine/animation/InverseKinematics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/knockback/Knockback.h"
#include "game/tests/characters/animation/AnimatedActorTest.h"
#include "game/tests/combat/ArenaTest.h"

namespace QZ::Game {

namespace {

using KnockbackTest = ArenaTest;

TEST_F(KnockbackTest, ACarThrowsAWalkerUpAndAwayAndItGetsBackOnItsFeet) {
    // Too far off to see the hero, and too tough to die of the car's explosion.
    LoadStreet(R"({"name": "Parked", "extends": "@templates/ExplodingCar", "position": [0, 0, 40]},
        {"name": "Foe", "extends": "@templates/WaitingWalker", "position": [0.8, 0, 47],
         "overrides": {"#variables": {"_dictionary": {"@keys/ShockCharge": 500, "@keys/ShockChargeMax": 500}}}})");
    const Var<bool> isDisabled = VariableOf<bool>("Foe", "IsDisabled");
    const Ref<Transform> foe = Find<Transform>("Foe");
    const auto aim = Find("Foe")->GetComponentsInChildren<AimIK>(true).at(0);
    // This charge sets the car off; the wait that follows ends once the walker's IsDisabled
    // variable turns true.
    VariableOf<float>("Parked/Car", "ShockCharge")->SetValue(15);
    ASSERT_TRUE(RunUntil([&] { return isDisabled->Value(); }));
    // The walker stands at x = 0.8 and the car at 0, so the push must lean towards positive x.
    const Vector3 direction = VariableOf<Vector3>("Foe", "KnockbackDirection")->Value();
    EXPECT_EQ(direction.y, 0.5f);
    EXPECT_GT(direction.x, 0);

    RunFor(0.4f);
    EXPECT_GT(foe->Position().y, 0.8f);
    EXPECT_FALSE(aim->IsActiveAndEnabled());
    ASSERT_TRUE(RunUntil([&] { return !isDisabled->Value(); }, 3));
    Step(2);
    // The walker began at z = 47, so it must come down more than 5 units further from the car,
    // which was parked at 40.
    EXPECT_GT(foe->Position().z, 52);
    EXPECT_TRUE(VariableOf<bool>("Foe", "IsOnGround")->Value());
    EXPECT_TRUE(aim->IsActiveAndEnabled());
}

TEST_F(KnockbackTest, ACarThatHitsAnActorWithoutItsKnockbackVariablesNamesEachOfThem) {
    AddKeys("CollisionDetectorCVK", R"("Bumper")");
    AddKeys("floatCVK", R"("Power")");
    AddKeys("Vector3CVK", R"("Direction")");
    AddKeys("boolCVK", R"("Disabled")");
    Begin(Rig(
        R"("@test/Bumper": "#self")",
        R"({"type": "CarCollisionKnockbackApplierMockState", "_collisionDetectorCVK": "@test/Bumper",
                  "_knockbackPowerInitialCVK": "@test/Power", "_knockbackDirectionCVK": "@test/Direction",
                  "_isDisabledCVK": "@test/Disabled"})",
        R"({"type": "BoxCollider", "size": [9, 1, 9]}, {"type": "CollisionDetector"})"));
    // The ball is given no variables, so the lookups made on it fail when it drops onto the
    // bumper.
    Begin(
        R"("position": [0, 2, 0],)" +
        Rig("", "",
            R"({"type": "Rigidbody"}, {"type": "SphereCollider"}, {"type": "CollisionDetectable"})"));
    RunFor(1);
    std::vector<std::string> missing;
    for (const std::string& line : TakeErrors()) {
        // The name starts after the 6 characters of the prefix and ends at the next space: after
        // "Key = Power" the space is at 11, so 5 characters are kept.
        if (line.starts_with("Key = ")) missing.push_back(line.substr(6, line.find(' ', 6) - 6));
    }
    EXPECT_THAT(missing, testing::ElementsAre("Power", "Direction", "Disabled"));
}

using RagdollTest = AnimatedActorTest;

TEST_F(RagdollTest, AKnockedBackActorIsPushedOnceAndToldOnEntryOfALoopThatItLacks) {
    AddContent("keys/knockback.json", R"([{"type": "RigidbodyCVK", "name": "Body"},
        {"type": "ClipTransitionCVK", "name": "Flight"}])");
    // Gravity is off so that the push alone sets the velocity compared below.
    Load(R"({"type": "Rigidbody", "useGravity": false},
        {"type": "RagdollKnockbackMockState", "_kinemixCVK": "@keys/Player", "_knockbackPowerInitialCVK": "@keys/Radius",
         "_mainRigidbodyCVK": "@keys/Body", "_knockbackDirectionCVK": "@keys/Point", "_rightHandAimIKCVK": "@keys/Aim",
         "_isGroundedCVK": "@keys/Flag", "_groundedKnockbackLoopCVK": "@keys/Clip", "_airborneKnockbackLoopCVK": "@keys/Flight"})",
         R"("@keys/Radius": 2, "@keys/Point": [0, 0.5, 1], "@keys/Body": "#self",)");
    // The actor is grounded, so it has no use for the airborne loop yet, but the lack of it must
    // be reported on entry all the same.
    Variable("Flag")->SetValue(true);
    Enter<RagdollKnockbackMockState>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Flight")));
    const auto body = actor->GetComponent<Rigidbody>();
    // Velocity times mass gives the impulse whatever the mass is: power 2 times (0, 0.5, 1) is (0,
    // 1, 2), and a second push would double it.
    EXPECT_EQ(body->Velocity() * body->Mass(), Vector3(0, 1, 2));
}

}  // namespace

}  // namespace QZ::Game
