/*
 * Checks the vector, trajectory and aiming helpers against results worked out by hand or by
 * undoing the operation. A rotated vector is measured back to its angle, and a launch velocity is
 * flown forward to see that it meets its target. The matrix and ballistic path tests first load
 * objects, since they need real transforms and colliders; the others pass plain values straight to
 * the functions.
 */
#include "vorlund-core/foundation/math/KVectorCalculationExtensions.h"
#include "vorlund-core/foundation/math/QWPhysicsUtil.h"
#include "vorlund-core/foundation/math/QWVectorMath.h"
#include "vorlund-core/foundation/math/VMath.h"
#include "vorlund-core/foundation/math/VectorExtensions.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

using namespace QWPhysicsUtil;
using FoundationMathTest = CoreTest;

// Angles run over the full turn, not the shorter way: from right to up is 270 degrees clockwise in
// 2D. In 3D the sense follows the normal, so 250 degrees about any of these normals reads back as
// 250 clockwise and 110 counterclockwise.
TEST_F(FoundationMathTest, ClockwiseIsTheWayThatRotateTurns) {
    EXPECT_FLOAT_EQ(ClockwiseRadians2D({1, 0}, {0, 1}), 1.5f * Pi);
    EXPECT_EQ(ClockwiseRadians2D({1, 0}, {2, 0}), 0);
    for (const Vector3& normal : {Axis::Up, Axis::Down, Axis::Forward}) {
        for (const float angle : {10.0f, 90.0f, 250.0f}) {
            const Vector3 turned = Rotate(Axis::Right, normal, angle);
            EXPECT_NEAR(ClockwiseRadians3D(Axis::Right, turned, normal) * Rad2Deg, angle, 0.01f);
            EXPECT_NEAR(CounterClockwiseRadians3D(Axis::Right, turned, normal) * Rad2Deg,
                        360 - angle, 0.01f);
        }
    }
}

TEST_F(FoundationMathTest, AClampedTurnStaysJustInsideItsArc) {
    const struct {
        float current, desired, allowed;
    } cases[] = {
        {0, 120, 89.99f}, {0, -10, 0}, {30, 20, 20}, {30, -50, -29.99f}, {100, 5, -10.01f}};
    for (const auto& [current, desired, allowed] : cases) {
        EXPECT_NEAR(GetClampedRotationAngle(Rotate(Axis::Right, Axis::Up, current), desired,
                                            Axis::Right, Axis::Back, Axis::Up),
                    allowed, 0.002f)
            << current << " by " << desired;
    }
}

TEST_F(FoundationMathTest, AMatrixComesApartAndPointsAreMeasuredWhateverHoldsThem) {
    const auto object =
        LoadObject(R"({"position": [3, 0, 4], "rotation": [10, 20, 30], "scale": [2, 3, 4]})");
    const Ref<Transform> transform = object->GetTransform();
    const Matrix4x4 matrix = transform->LocalToWorldMatrix();
    EXPECT_THAT(KMatrixExtensions::ExtractPosition(matrix), IsNear({3, 0, 4}));
    EXPECT_THAT(KMatrixExtensions::ExtractScale(matrix), IsNear({2, 3, 4}));
    EXPECT_THAT(EulerAngles(KMatrixExtensions::ExtractRotation(matrix)), IsNear({10, 20, 30}));
    EXPECT_EQ(DistanceTo(Ref<Component>(transform), Vector3()), 5);
    // The direction from a point to itself is the zero vector, not a division by a length of zero.
    EXPECT_EQ(DirectionTo(transform, transform), Vector3());
    // The null entry is skipped and not counted: the two live objects at (3, 0, 4) and the origin
    // give (1.5, 0, 2), where an average over three would give (1, 0, 1.33).
    EXPECT_THAT(QWVectorMath::GetMidPoint(
                    std::vector<Ref<GameObject>>{object, nullptr, CreateGameObject("")}),
                IsNear({1.5f, 0, 2}));
}

TEST_F(FoundationMathTest, EveryLaunchVelocityHitsItsTargetUnderSlantedGravity) {
    const Vector3 start{1, 2, 3}, target{9, 3, -2}, gravity{1, -9, 2};
    const auto [low, high] = HitTargetBySpeed(start, target, gravity, 15);
    for (const Vector3& velocity : {low, high, HitTargetAtTime(start, target, gravity, 2),
                                    HitTargetByAngle(start, target, gravity, 50)}) {
        // Horizontal here means at right angles to gravity. Gravity leaves that part of the
        // velocity unchanged, so distance over speed in that plane is the flight time, even with a
        // slanted pull.
        const float time = Length(GetHorizontalVector(target - start, gravity)) /
                           Length(GetHorizontalVector(velocity, gravity));
        EXPECT_THAT(start + velocity * time + gravity * time * time / 2.0f, IsNear(target));
    }
    EXPECT_GT(high.y, low.y);
    // Over 2 seconds, x needs 4 / 2 = 2, and y needs 2 / 2 for the climb plus 9.81 * 2 / 2 to
    // offset gravity, which makes 10.81.
    EXPECT_THAT(CalculateArcStartForce({4, 2, 0}, {}, 2), IsNear({2, 10.81f, 0}));
}

// Speed 10 under a gravity of 10 carries at most 10 * 10 / 10 = 10 units on level ground, so 100
// is too far. The helpers then fall back to a 45 degree launch, 7.071 on each axis, for both
// solutions.
TEST_F(FoundationMathTest, TargetsOutOfReach) {
    float angle = 0;
    EXPECT_FALSE(VMath::CalculateTrajectory({}, {0, 0, 100}, 10, -10, angle));
    EXPECT_EQ(angle, -45);
    EXPECT_THAT(HitTargetBySpeed({}, {0, 0, 100}, {0, -10, 0}, 10),
                testing::Each(IsNear({0, 7.071f, 7.071f})));
    // A 45 degree line is only 1 high at distance 1, so no speed can lift the shot to 5, and the
    // zero vector stands for no solution.
    EXPECT_EQ(HitTargetByAngle({}, {0, 5, 1}, {0, -10, 0}, 45), Vector3());
}

TEST_F(FoundationMathTest, ASumUpToANumberIsExactAlsoWhereItsProductOverflows32Bits) {
    EXPECT_EQ(VMath::Sigma(4), 10);
    // 50000 * 50001 is 2500050000, above the signed 32-bit limit of 2147483647, though half of it
    // fits again.
    EXPECT_EQ(VMath::Sigma(50000), 1250025000);
}

TEST_F(FoundationMathTest, AimingLeadsTheTargetAndPitchesAlikeInEveryDirection) {
    // The lead is refined once: 10 units take 1 second, which puts the target at 12; 12 units take
    // 1.2 seconds, which puts it at 10 + 2 * 1.2 = 12.4. An exact intercept would lie at 12.5.
    EXPECT_THAT(VMath::CalculateMovingTargetProjectileAimPosition({}, {0, 0, 2}, {0, 0, 10}, 10),
                IsNear({0, 0, 12.4f}));
    for (const Vector3& direction : {Axis::Forward, Axis::Back, Axis::Right}) {
        // The range at 15 degrees is half the greatest.
        EXPECT_THAT(
            VMath::CalculateMovingTargetProjectileAimPosition({}, {}, direction * 5.0f, 10, 10),
            IsNear(direction * 4.830f + Axis::Up * 1.294f));
    }
}

TEST_F(FoundationMathTest, AMovingTargetOnTheStartIsAimedAtWhereItIs) {
    const Vector3 start(1, 2, 3);
    EXPECT_EQ(VMath::CalculateMovingTargetProjectileAimPosition(start, {0, 0, 2}, start, 10),
              start);
    EXPECT_EQ(VMath::CalculateMovingTargetProjectileAimPosition(start, {0, 0, 2}, start, 10, -10),
              start);
}

TEST_F(FoundationMathTest, ABallisticPathEndsAtTheFirstCollider) {
    LoadObjects(R"([
        {"position": [0, 0, 5.5], "scale": [9, 9, 1], "components": [{"type": "BoxCollider"}]},
        {"position": [12.5, -1.5, 0], "scale": [15, 1, 4], "components": [{"type": "BoxCollider"}]}])");
    EXPECT_NEAR(VMath::GetHitPosition({}, Normalized(Vector3(0, 1, 1)), 10).z, 5, 0.05f);
    // Steeper than 45 degrees, it comes down on the floor well after the path's own time.
    EXPECT_THAT(VMath::GetHitPosition({}, Normalized(Vector3(1, std::sqrt(3.0f), 0)), 10),
                IsNear({10.99f, -1, 0}, 0.01f));
    EXPECT_EQ(VMath::GetHitPosition({}, Normalized(Vector3(0, 1, -1)), 10), Vector3());
    EXPECT_THAT(VMath::GetBallisticPath({}, Axis::Forward, 10, 0, -10, 1), IsEmpty());
}

// Each pair of letters names the axes that receive x and y in turn, so YX places (1, 2) at (2, 1,
// 0). The matching reader must bring back the same flat vector.
TEST_F(FoundationMathTest, VectorsAreTakenApartAndPutTogetherAxisByAxis) {
    using namespace VectorExtensions;
    const Vector2 flat{1, 2};
    const struct {
        Vector3 (*on)(Vector2);
        Vector2 (*by)(Vector3);
        Vector3 placed;
    } axes[] = {
        {ToVector3OnXY, ToVector2ByXY, {1, 2, 0}}, {ToVector3OnXZ, ToVector2ByXZ, {1, 0, 2}},
        {ToVector3OnYX, ToVector2ByYX, {2, 1, 0}}, {ToVector3OnYZ, ToVector2ByYZ, {0, 1, 2}},
        {ToVector3OnZX, ToVector2ByZX, {2, 0, 1}}, {ToVector3OnZY, ToVector2ByZY, {0, 2, 1}}};
    for (const auto& [on, by, placed] : axes) {
        EXPECT_EQ(on(flat), placed);
        EXPECT_EQ(by(placed), flat);
    }
    EXPECT_EQ(SwapXZ({1, 2, 3}), Vector3(3, 2, 1));
    EXPECT_EQ(SwapYZ({1, 2, 3}), Vector3(1, 3, 2));
    EXPECT_EQ(With({1, 2, 3}, {}, 5), Vector3(1, 5, 3));
    EXPECT_EQ(MultipliedBy(flat, 2), Vector3(2, 4, 0));

    // An integer range includes its lower bound and a float range does not; both leave out the
    // upper one.
    EXPECT_TRUE(ContainsInBetween(Vector2Int{2, 5}, 2));
    EXPECT_FALSE(ContainsInBetween(Vector2{2, 5}, 2));
    EXPECT_FALSE(ContainsInBetween(Vector2Int{2, 5}, 5) || ContainsInBetween(Vector2{2, 5}, 5));
    EXPECT_TRUE(ContainsInBetween(Vector2{2, 5}, 4));
}

TEST_F(FoundationMathTest, SteeringTakesTheShortWayAndSlowsWhenFacingAway) {
    // 270 degrees one way is 90 the other, hence the negative sign. A quarter turn within a fixed
    // step of 0.02 seconds would be 78.54 radians per second, and the expected value is 95% of
    // that.
    EXPECT_THAT(CalculateDeltaPlacementAngularVelocity({}, AngleAxis(270, Axis::Up)),
                IsNear({0, -74.613f, 0}, 0.01f));
    EXPECT_THAT(Vector3(ClampVelocity({9, 0}, 4, 1, true, {0, 1}), 0), IsNear({0.967f, 2.657f, 0}));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
