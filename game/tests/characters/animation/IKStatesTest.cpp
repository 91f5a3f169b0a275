/*
 * Checks the states that change the weight of an IK solver, at once or over time, and the one that
 * moves a shield hand towards a hit. The states find the IK through blackboard keys, so a test can
 * point them at another actor. Weight always reads the actor of the latest Load.
 */
#include "game/characters/animation/HumanoidShieldUsageMockState.h"
#include "game/characters/animation/IKSwitchStates.h"
#include "game/tests/characters/animation/AnimatedActorTest.h"

namespace QZ::Game {

namespace {

class IKStatesTest : public AnimatedActorTest {
protected:
    float Weight() { return actor->GetComponent<IK>()->Solver()->PositionWeight(); }
};

// The curve falls in a straight line from 0.9 to 0.5, so each quarter takes off 0.1: 0.9, 0.8,
// 0.7. The fourth completes the duration of 1 and sets the end value 0, not the 0.5 of the curve,
// and only then is the state finished.
TEST_F(IKStatesTest, ASwitchIsInstantOrFollowsItsCurveToTheEndValue) {
    Load(R"({"type": "OnEnterEnableIKState", "_ikCVKs": ["@keys/Aim"]},
        {"type": "OnEnterDisableIKState", "_ikCVKs": ["@keys/Aim"], "_isInstant": false, "_duration": 1,
         "_curve": [[0, 0.9, 0, -0.4], [1, 0.5, -0.4, 0]]})");
    EXPECT_TRUE(Enter<OnEnterEnableIKState>()->IsFinished());
    EXPECT_EQ(Weight(), 1);

    const auto lower = Enter<OnEnterDisableIKState>();
    for (const float weight : {0.9f, 0.8f, 0.7f, 0.0f, 0.0f}) {
        Quarters(1);
        EXPECT_NEAR(Weight(), weight, 1e-5);
        EXPECT_EQ(lower->IsFinished(), weight == 0);
    }
}

TEST_F(IKStatesTest, ASwitchCanWorkOnAnotherActorAndLeavesAloneOneThatIsGone) {
    // This first hero only lends its IK. The second Load replaces `actor`, so the first is kept in
    // `owner`.
    Load(R"({"type": "AudioSource"})");
    const Ref<Actor> owner = actor;
    Load(
        R"({"type": "OnEnterEnableIKState", "_actorCVK": "@keys/Owner", "_ikCVKs": ["@keys/Aim"], "_isInstant": false},
        {"type": "OnEnterDisableIKState", "_actorCVK": "@keys/Owner", "_ikCVKs": ["@keys/Aim"]})",
        R"("@keys/Owner": null,)");
    Variable<ActorCVK>("Owner")->SetValue(owner);
    const auto raise = Enter<OnEnterEnableIKState>();
    // Not instant, but no duration is given, so one step is enough to finish.
    Step();
    EXPECT_TRUE(raise->IsFinished());
    EXPECT_EQ(owner->GetComponent<IK>()->Solver()->PositionWeight(), 1);
    EXPECT_EQ(Weight(), 0);

    DestroyImmediate(owner->GetGameObject());
    // With its owner destroyed the state enters without throwing, but it does not finish, though
    // an instant switch otherwise finishes on entry.
    EXPECT_FALSE(Enter<OnEnterDisableIKState>()->IsFinished());
}

TEST_F(IKStatesTest, TheShieldMovesOnlyWhileHitAndKeepsWithinItsHeights) {
    Load(R"({"type": "HumanoidShieldUsageMockState", "_rightHandAimIKCVK": "@keys/Aim",
        "_rightHandIKTargetCVK": "@keys/Goal", "_rightHandObjectCVK": "@keys/Hand",
        "_verticalLimitCVK": "@keys/Limit", "_handRadiusCVK": "@keys/Radius", "_isBeingHitCVK": "@keys/Flag",
        "_worldHitPointCVK": "@keys/Point", "_hitSourceCVK": "@keys/Source"})",
         R"("@keys/Goal": "#Goal", "@keys/Hand": "#Arm", "@keys/Limit": [1, 2], "@keys/Radius": 3,
            "@keys/Point": [10, 5, 0], "@keys/Source": [10, 5, 9],)");
    // Puts the actor straight below the hit point, so the sideways part of the goal is 0.
    actor->GetTransform()->SetPosition({10, 0, 0});
    const auto shield = Enter<HumanoidShieldUsageMockState>();
    Step();
    EXPECT_EQ(Weight(), 0);

    Variable("Flag")->SetValue(true);
    World::Current().Tick(0.1f);
    EXPECT_FLOAT_EQ(Weight(), 0.5f);
    // The height 5 is held to the upper limit 2 and the radius 3 points along z to the source,
    // which makes (0, 2, 3). After 0.1 the goal has gone a tenth of the way from zero.
    EXPECT_LT(Distance(Find<Transform>("Hero/Goal")->LocalPosition(), {0, 0.2f, 0.3f}), 1e-5);
    EXPECT_TRUE(actor->GetComponent<IK>()->Enabled());
    shield->CheckoutExit();
    EXPECT_FALSE(actor->GetComponent<IK>()->Enabled());
}

}  // namespace

}  // namespace QZ::Game
