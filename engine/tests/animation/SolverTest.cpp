/*
 * Runs the aim and limb solvers on a straight arm of two unit-long bones and checks where the hand
 * ends up. LoadArm builds the arm along the forward axis with the hand at (0, 0, 2), and the tests
 * move the goal and step the world.
 */
#include "engine/animation/InverseKinematics.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

class SolverTest : public WorldTest {
protected:
    Ref<IK> LoadArm(const std::string& solver) {
        return LoadObject(R"({"name": "Body", "components": [{"type": ")" + solver + R"(",
                "bones": ["#Arm", "#Elbow", "#Hand"], "target": "#Goal"}],
            "children": [{"name": "Goal", "position": [1.5, 0, 0]}, {"name": "Arm", "children": [
                {"name": "Elbow", "position": [0, 0, 1], "children": [
                    {"name": "Hand", "position": [0, 0, 1]}]}]}]})")
            ->GetComponent<IK>();
    }
    Ref<Transform> Hand() { return Find<Transform>("Body/Arm/Elbow/Hand"); }
};

TEST_F(SolverTest, TheAimSolverPointsAtItsTargetAndAPartWeightDoesNotBuildUp) {
    const Ref<IK> aim = LoadArm("AimIK");
    Find<Transform>("Body/Goal")->SetPosition({9, 0, 3});
    Step();
    EXPECT_LT(Angle(Hand()->Forward(), Vector3(9, 0, 3) - Hand()->Position()), 0.1f);
    const float fullTurn = Angle(Hand()->Forward(), Axis::Forward);

    aim->Solver()->SetPositionWeight(0.5f);
    // If a step started from the pose the last one left, ten steps at half weight would creep
    // towards the full turn.
    Step(10);
    EXPECT_NEAR(Angle(Hand()->Forward(), Axis::Forward), fullTurn / 2, 0.1);
    aim->SetEnabled(false);
    // Disabling puts the bones back at once, without a step.
    EXPECT_EQ(Hand()->Position(), Vector3(0, 0, 2));
}

TEST_F(SolverTest, ALimbReachesItsTargetOrStretchesTowardsIt) {
    LoadArm("LimbIK");
    Step();
    EXPECT_LT(Distance(Hand()->Position(), {1.5f, 0, 0}), 0.001f);
    // The goal is 1.5 away, so the elbow has to leave the line by sqrt(1 - 0.75 * 0.75), about
    // 0.66, and does so downwards.
    EXPECT_LT(Hand()->Parent()->Position().y, -0.5f);

    Find<Transform>("Body/Goal")->SetPosition({-9, 0, 0});
    Step();
    // The goal lies beyond the arm's reach of 2, so the arm points at it fully stretched.
    EXPECT_LT(Distance(Hand()->Position(), {-2, 0, 0}), 0.001f);
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
