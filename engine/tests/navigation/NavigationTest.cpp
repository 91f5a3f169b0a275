/*
 * Exercises way finding, path requests, avoidance between movers and walking along a finished
 * path. The fixture loads one scene for the tests that need a world, and Way asks the NavMesh
 * service directly. Requests made through PathRequester are answered in a later step, by an event.
 */
#include "engine/navigation/LocalAvoidance.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/PathInterpolator.h"
#include "engine/navigation/PathRequester.h"
#include "engine/physics/Physics.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

class NavigationTest : public WorldTest {
protected:
    NavigationTest() {
        // The ground's top is at y = 0 and reaches 12 units from the centre. The wall spans x from
        // -5 to 5, the tower x from -11 to -5 and z from 5 to 11.
        LoadObjects(R"([
          {"name": "Ground", "position": [0, -0.5, 0],
           "components": [{"type": "BoxCollider", "size": [24, 1, 24]}]},
          {"name": "Wall", "components": [{"type": "BoxCollider", "size": [10, 6, 0.05]}]},
          {"name": "Tower", "position": [-8, 5, 8],
           "components": [{"type": "BoxCollider", "size": [6, 10, 6]}]},
          {"name": "Mist", "components": [{"type": "BoxCollider", "size": [40, 3, 1], "isTrigger": true}]},
          {"name": "Seeker", "components": [{"type": "PathRequester"}]}])");
    }

    static std::vector<Vector3> Way(Vector3 from, Vector3 to) {
        return Service<NavMesh>().FindWay(from, to);
    }
};

TEST_F(NavigationTest, AWayKeepsClearOfAThinWallForAsLongAsItStands) {
    const std::vector<Vector3> way = Way({1, 0, -4}, {1, 0, 4});
    ASSERT_GE(way.size(), 3u);
    EXPECT_NEAR(Distance(way.back(), {1, 0, 4}), 0, 0.11);
    // Mist was active during the search and, being a trigger, must not have blocked it. It goes
    // now so that the sphere casts below cannot hit it.
    Find("Mist")->SetActive(false);
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const float leg = Distance(way[i - 1], way[i]);
        EXPECT_FALSE(Physics::SphereCast({way[i - 1] + Axis::Up, way[i] - way[i - 1]}, 0.35f, leg));
        length += leg;
    }
    // Round the near end of the wall the way is about 11.3 long, round the far end at least 14.4,
    // so the bound also proves the choice of side.
    EXPECT_LT(length, 13.5f);

    // The mesh has to follow colliders that are switched off and on after it was first used.
    Find("Wall")->SetActive(false);
    EXPECT_EQ(Way({1, 0, -4}, {1, 0, 4}).size(), 2u);
    Find("Wall")->SetActive(true);
    EXPECT_GE(Way({1, 0, -4}, {1, 0, 4}).size(), 3u);
}

TEST_F(NavigationTest, AWayEndsAsNearAsOneCanGet) {
    const Vector3 beyondTheEdge = Way({8, 0, 0}, {15, 0, 0}).back();
    // The ground ends at x = 12, and the way stops short of the edge.
    EXPECT_NEAR(beyondTheEdge.x, 11.5, 0.3);
    // No floor is found inside the tower, so a way that starts there starts beside it.
    EXPECT_GT(Way({-7, 0, 8}, {0, 0, 8}).front().x, -5);
    EXPECT_TRUE(Way({0, 0, -4}, {100, 0, 0}).empty());
    EXPECT_TRUE(Way({0, 0, -4}, Vector3(NAN)).empty());
}

TEST_F(NavigationTest, OnlyTheLatestRequestIsAnsweredAndNotAtOnce) {
    const auto requester = Find<PathRequester>("Seeker");
    std::vector<float> ends;
    requester->onPathFinished.Add(
        [&](const Shared<Path>& path) { ends.push_back(path->points.back().x); });
    requester->StartPath({0, 0, -4}, {1, 0, -4});
    const Shared<Path> first = requester->CurrentPath();
    // A new request replaces the one still pending, whose path then reports an error.
    requester->StartPath({0, 0, -4}, {2, 0, -4});
    EXPECT_TRUE(ends.empty());
    Step(2);
    requester->StartPath({0, 0, -4}, {3, 0, -4});
    // Cancelling leaves the third request without an answer, so 2 stays the one recorded end.
    requester->CancelRequest();
    Step(2);
    EXPECT_EQ(ends, std::vector{2.0f});
    EXPECT_TRUE(first->HasError());
}

TEST_F(NavigationTest, TwoMoversPassEachOtherAndArrive) {
    const auto first = LoadObject(R"({"name": "A", "position": [0, 0, -5],
                                      "components": [{"type": "LocalAvoidance"}]})");
    const Ref<Transform> movers[] = {first->GetTransform(),
                                     Instantiate(first, {0, 0, 5}, {})->GetTransform()};
    // The goals are swapped and on one line, so walking straight would lead the movers through
    // each other.
    const Vector3 goals[] = {{0, 0, 5}, {0, 0, -5}};
    for (int frame = 0; frame < 360; ++frame, Step()) {
        for (int i : {0, 1}) {
            const auto avoidance = movers[i]->GetComponent<LocalAvoidance>();
            const Vector3 position = movers[i]->Position();
            avoidance->SetTarget(goals[i], 3, 3);
            movers[i]->SetPosition(position + avoidance->MovementDelta(position, FrameTime));
        }
        ASSERT_GT(Distance(movers[0]->Position(), movers[1]->Position()), 0.9f);
    }
    for (int i : {0, 1}) EXPECT_LT(Distance(movers[i]->Position(), goals[i]), 0.01f);
}

TEST(PathInterpolatorTest, SlidesToTheNearestPointAndOnToTheCircle) {
    PathInterpolator interpolator;
    // The repeated point makes a leg of zero length, which must do no harm. The whole path is 20
    // long.
    interpolator.SetPath({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    interpolator.MoveToLocallyClosestPoint({12, 0, 4});
    EXPECT_FLOAT_EQ(interpolator.RemainingDistance(), 6);
    // The position may also slide back: the nearest point is now (3, 0, 0), with 7 + 10 left.
    interpolator.MoveToLocallyClosestPoint({3, 0, -1});
    EXPECT_FLOAT_EQ(interpolator.RemainingDistance(), 17);
    // Height is ignored: from x = 7 to 10 is 3, so a radius of 5 meets the second leg at z = 4.
    interpolator.MoveToCircleIntersection({7, 9, 0}, 5, {});
    EXPECT_EQ(interpolator.Position(), Vector3(10, 0, 4));
    // The path's end lies 2 from this centre, inside the circle, so the position stops there.
    interpolator.MoveToCircleIntersection({10, 0, 8}, 5, {});
    EXPECT_FLOAT_EQ(interpolator.RemainingDistance(), 0);
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
