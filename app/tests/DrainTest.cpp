/*
 * Aims at a walker in the Range scene and follows the charge that passes from it to the hero. The
 * first two tests compare amounts of `ShockCharge` at the moment the replay stops; the last one
 * plays a whole drain and checks that the walker and the beam are back in their pools.
 */
#include "app/tests/support/ReplayTest.h"
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"

namespace QZ::App {

namespace {

class DrainTest : public ReplayTest {
protected:
    static float Charge(std::string_view name) {
        return FindGameObject(name)
            ->GetComponent<IVariableBlackboard>()
            ->Get<float>("ShockCharge")
            ->Value();
    }
    static int Spawned() { return FindGameObject("Spawner")->GetComponent<ActorGroup>()->Count(); }
    // An object counts as pooled when a pool knows it and it is not in use; being inactive alone
    // is not enough.
    static bool IsPooled(const Ref<Component>& part) {
        const auto& membership =
            part->GetComponent<GameObjectPoolMemberBehaviour>()->PoolMembership();
        return membership->IsRegistered() && !membership->IsActive();
    }
};

TEST_F(DrainTest, WhatTheWalkerLosesTheHeroGains) {
    const char* draining =
        "scene Range\nsight AimDirection\naim Walker until Player.ShockCharge > 55";
    const Outcome outcome = Play(Replay::Parse(draining, "test"), [] {
        // The frame in which the charge passes 55 does not matter, as what one side gains the
        // other loses and the sum stays 70.
        EXPECT_NEAR(Charge("Hero") + Charge("Walker"), 70, 0.001);
        EXPECT_EQ(Spawned(), 1);
    });
    EXPECT_EQ(outcome.errors, 0) << outcome.firstError;
}

TEST_F(DrainTest, AWalkerIsDrainedTwiceAsFastByItsHead) {
    // Both targets are first drained to just under 18, so the timed 0.2 seconds start from about
    // the same charge. The small overshoot below 18 is counted in the loss, so the ratio needs a
    // wide tolerance.
    const auto lossBy = [&](std::string_view target) {
        float loss = 0;
        Play(Replay::Parse(fmt::format("scene Range\nsight AimDirection\n"
                                       "aim {0} until Walker.ShockCharge < 18\naim {0} for 0.2",
                                       target),
                           "test"),
             [&] { loss = 18 - Charge("Walker"); });
        return loss;
    };
    EXPECT_NEAR(lossBy("CriticalSpot") / lossBy("Walker"), 2, 0.3);
}

TEST_F(DrainTest, TheDrainedWalkerAndTheBeamGoBackToTheirPools) {
    const Outcome outcome = Play(Replay::Load(RootFolder() + "/content/replays/drain.replay"), [] {
        EXPECT_EQ(Spawned(), 0);
        EXPECT_TRUE(IsPooled(FindGameObject("Walker")->GetTransform()));
        EXPECT_TRUE(IsPooled(FindGameObject("LaserBeam")->GetTransform()));
    });
    EXPECT_EQ(outcome.errors, 0) << outcome.firstError;
}

}  // namespace

}  // namespace QZ::App
