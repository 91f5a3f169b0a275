/*
 * Pins down the conventions of the math helpers: axes and turning direction, rotation order, curve
 * evaluation and seeded random numbers. Results are compared with tolerances where rounding plays
 * a part.
 */
#include "engine/tests/support/TestPrelude.h"

namespace QZ::Vorlund::Engine {

namespace {

TEST(Rotation, FollowsTheEnginesConventions) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    // This tells the order of the axes: turning about Z takes Right to Up, then X takes it to
    // Forward, and Y back to Right.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-3);
    // A yaw of 270 is nearest by way of -90, so a 30 degree step ends at -30.
    EXPECT_NEAR(Angle(RotateTowards({}, Euler(0, 270, 0), 30), Euler(0, -30, 0)), 0, 1e-2);
}

TEST(Rotation, SurvivesTheRoundTripThroughAnglesAndDirections) {
    // At a pitch of 90 or -90 different angles describe the same rotation, so rotations are
    // compared and not angles.
    for (const Vector3& angles : {Vector3(10, 200, 30), Vector3(90, 40, 10), Vector3(-90, 0, 70)}) {
        const Quaternion rotation = Euler(angles);
        EXPECT_NEAR(Angle(Euler(EulerAngles(rotation)), rotation), 0, 0.05);
        EXPECT_NEAR(Angle(LookRotation(rotation * Axis::Forward, rotation * Axis::Up), rotation), 0,
                    0.05);
    }
    for (const Vector3& to : {Axis::Up, Axis::Down, Axis::Back, Axis::Forward}) {
        EXPECT_THAT(LookRotation(to) * Axis::Forward, IsNear(to));
        EXPECT_THAT(FromToRotation(Axis::Up, to) * Axis::Up, IsNear(to));
    }
    EXPECT_EQ(LookRotation(Vector3(0)), Quaternion());
}

TEST(AnimationCurve, FollowsItsTangentsAndStaysLevelBeyondItsEnds) {
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 20);
    EXPECT_LT(AnimationCurve::EaseInOut(1, 10, 3, 20).Evaluate(1.5f), 12);
}

TEST(Random, RepeatsForASeedAndCoversItsRange) {
    Random a(7), b(7), other(8);
    EXPECT_NE(Random(7).Value(), other.Value());
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        // The upper bound is exclusive: the draws are -1, 0 and 1, about 1000 of each.
        const int drawn = a.Range(-1, 2);
        ASSERT_EQ(drawn, b.Range(-1, 2));
        ++seen[drawn + 1];
    }
    for (const int count : seen) EXPECT_NEAR(count, 1000, 100);
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
