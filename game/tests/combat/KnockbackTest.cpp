#include "engine/animation/InverseKinematics.h"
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
    VariableOf<float>("Parked/Car", "ShockCharge")->SetValue(15);
    ASSERT_TRUE(RunUntil([&] { return isDisabled->Value(); }));
    const Vector3 direction = VariableOf<Vector3>("Foe", "KnockbackDirection")->Value();
    EXPECT_EQ(direction.y, 0.5f);
    EXPECT_GT(direction.x, 0);

    RunFor(0.4f);
    EXPECT_GT(foe->Position().y, 0.8f);
    EXPECT_FALSE(aim->IsActiveAndEnabled());
    ASSERT_TRUE(RunUntil([&] { return !isDisabled->Value(); }, 3));
    Step(2);
    EXPECT_GT(foe->Position().z, 52);
    EXPECT_TRUE(VariableOf<bool>("Foe", "IsOnGround")->Value());
    EXPECT_TRUE(aim->IsActiveAndEnabled());
}

}  // namespace

}  // namespace QZ::Game
