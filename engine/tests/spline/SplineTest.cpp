/*
 * Checks how a spline turns parameters, distances and positions into each other. Load builds the
 * object "Track" with a given spline, and a child "Cart" whose controller follows it. The track is
 * raised by 5 and turned by 90 degrees, so mixing up local and world space shows in the results.
 */
#include "engine/spline/SinuoSpline.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

class SplineTest : public WorldTest {
protected:
    Ref<SinuoSpline> Load(const std::string& fields) {
        return LoadObject(R"({"name": "Track", "position": [0, 5, 0], "rotation": [0, 90, 0],
            "components": [{"type": "SinuoSpline", )" +
                          fields + R"(}],
            "children": [{"name": "Cart", "components": [{"type": "SplineController", "spline": "#Track"}]}]})")
            ->GetComponent<SinuoSpline>();
    }
};

TEST_F(SplineTest, TheParameterIsTheShareOfTheLengthHoweverThePointsAreSpaced) {
    // The points are 1, 0 and 19 apart, with one given twice. A parameter that counted points
    // would not pass.
    const Ref<SinuoSpline> line =
        Load(R"("points": [[0, 0, 0], [0, 0, 1], [0, 0, 1], [0, 0, 20]])");
    EXPECT_NEAR(line->Length(), 20, 0.001);
    // The nearest point on the line is z = 5, and 5 of 20 is 0.25.
    EXPECT_NEAR(line->NearestParameter({3, 0, 5}), 0.25, 0.001);
    EXPECT_EQ(line->NearestParameter({0, 0, 99}), 1);
    EXPECT_EQ(line->ParameterAtDistance(-1), 0);

    const Ref<Transform> cart = Find<Transform>("Track/Cart");
    cart->GetComponent<SplineController>()->SetRelativePosition(0.5f);
    // Half way is (0, 0, 10) in local space. The turn about y makes it (10, 0, 0), and the track's
    // height adds the 5.
    EXPECT_LT(Distance(cart->Position(), {10, 5, 0}), 0.001f);
    EXPECT_LT(Angle(cart->Forward(), Axis::Right), 0.1f);
}

TEST_F(SplineTest, AClosedSplineIsSmoothAllRoundAndItsTangentFollowsIt) {
    const Ref<SinuoSpline> ring =
        Load(R"("closed": true, "points": [[9, 0, 0], [0, 0, 9], [-9, 0, 0], [0, 0, -9]])");
    // The last value is about 0.98, so the probe at + 0.001 stays short of the end.
    for (float at = 0; at < 0.99f; at += 0.07f) {
        const Vector3 position = ring->LocalPosition(at);
        // The curve passes through four points of a circle but is not one itself, hence the wide
        // tolerance.
        EXPECT_NEAR(Length(position), 9, 0.4);
        EXPECT_LT(Angle(ring->LocalTangent(at), ring->LocalPosition(at + 0.001f) - position), 3);
        EXPECT_NEAR(ring->NearestParameter(position), at, 0.001);
    }
    EXPECT_LT(Angle(ring->LocalTangent(1), ring->LocalTangent(0)), 0.1f);
}

TEST_F(SplineTest, ASplineWithoutLengthGivesItsOnePoint) {
    const Ref<SinuoSpline> dot = Load(R"("points": [[1, 2, 3], [1, 2, 3]])");
    // Gives the cart a frame on the spline of length 0 too. An error logged there fails the test
    // in TearDown.
    Step();
    EXPECT_EQ(dot->ParameterAtDistance(4), 0);
    EXPECT_EQ(dot->NearestParameter({0, 0, 0}), 0);
    EXPECT_EQ(dot->LocalPosition(0.5f), Vector3(1, 2, 3));
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
