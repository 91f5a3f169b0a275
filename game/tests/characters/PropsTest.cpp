/*
 * Drives two late followers, one copying a wheel's rotation and one facing a point, and checks
 * that they turn while begun and hold still once stopped. The wheel is turned by a separate
 * component that is not stopped, so it shows whether the copy still follows.
 */
#include "game/characters/props/LateFollowers.h"
#include "game/combat/turrets/ObjectTargeterComponent.h"
#include "game/tests/support/RigTest.h"

namespace QZ::Game {

namespace {

using PropsTest = RigTest;

TEST_F(PropsTest, FollowersTurnAfterTheFrameUntilTheyAreStoppedHoweverOftenBegun) {
    AddKeys("GameObjectCVK", R"("Copied")");
    AddKeys("Vector3CVK", R"("Point")");
    const auto followers = LoadObject(R"({"components": [
        {"type": "VariableBlackboard", "_dictionary": {"@test/Copied": "#Wheel", "@test/Point": [-3, 0, 0]}},
        {"type": "RotationCopierComponent", "_variableBlackboard": "#self", "_target": "#Copy", "_copiedGameObjectCVK": "@test/Copied"},
        {"type": "ObjectTargeterComponent", "_variableBlackboard": "#self", "_transformList": ["#Eye"], "_targetPointCVK": "@test/Point"},
        {"type": "Rotate", "_rotatedTransform": "#Wheel", "_rotateSpeed": 90}],
        "children": [{"name": "Wheel"}, {"name": "Copy"}, {"name": "Eye"}]})")
                               ->GetComponents<LateFollower>();
    for (const Ref<LateFollower>& follower : followers) {
        follower->Initialize();
        follower->Begin();
        // Begun twice but stopped once below: a second Begin must not leave a follower running.
        follower->Begin();
    }
    Step(60);
    EXPECT_THAT(Find<Transform>("Copy")->Forward(), IsNear({1, 0, 0}));
    EXPECT_THAT(Find<Transform>("Eye")->Forward(), IsNear({-1, 0, 0}));

    for (const Ref<LateFollower>& follower : followers) follower->Stop();
    Step(60);
    // At 90 degrees per second, 120 steps are a half turn; the copy keeps the quarter turn it had
    // when stopped.
    EXPECT_THAT(Find<Transform>("Wheel")->Forward(), IsNear({0, 0, -1}));
    EXPECT_THAT(Find<Transform>("Copy")->Forward(), IsNear({1, 0, 0}));
}

}  // namespace

}  // namespace QZ::Game
