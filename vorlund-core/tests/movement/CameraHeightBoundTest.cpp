/*
 * Checks the four walls that a camera's height bound handler places around the part of the ground
 * plane in view. The scenes put an orthographic camera above the plane, let the handler build its
 * walls and measure them by raycasts from the target or look them up by name. Following, removal,
 * layers and a view that misses the plane are covered one by one.
 */
#include "engine/physics/Physics.h"
#include "vorlund-core/movement/CameraHeightBoundHandler.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

class CameraHeightBoundTest : public CoreTest {
protected:
    /// The camera looks down and sees 9 by 32 of the plane, around the target.
    void Load(bool follows) {
        // The view is 16 high and, on the portrait screen, 9 wide. At a pitch of 30 degrees the
        // height is stretched on the plane by 1 / sin 30, which gives 32. From a height of 50 the
        // view's middle lands 50 / tan 30 = 86.6 ahead, exactly on the target.
        LoadObjects(fmt::format(R"([
          {{"name": "Target", "position": [100, 0, 0]}},
          {{"name": "Eye", "position": [100, 50, -86.60254], "rotation": [30, 0, 0], "components": [
            {{"type": "Camera", "orthographicSize": 8}},
            {{"type": "CameraHeightBoundHandler", "_camera": "#self", "_followTarget": "#Target",
              "_layer": "Unknown", "_parentedSelfMovement": {}}}]}}])",
                                follows));
        Step(5);
    }

    /// How far the walls are from the target: ahead, behind, right and left of the heading.
    void ExpectRoom(float heading) {
        const std::pair<Vector3, float> sides[] = {
            {Axis::Forward, 16}, {Axis::Back, 16}, {Axis::Right, 4.5f}, {Axis::Left, 4.5f}};
        for (const auto& [side, room] : sides) {
            // Turning the side by the heading lets the same four distances serve for a rotated
            // camera.
            const Ray ray{Find("Target")->GetTransform()->Position(), Euler(0, heading, 0) * side};
            EXPECT_NEAR(Physics::Raycast(ray, 100).value().distance, room, 0.01);
        }
    }
};

TEST_F(CameraHeightBoundTest, TheWallsLineTheViewAndGoWithTheComponent) {
    for (const bool follows : {false, true}) {
        RestartWorld();
        Load(follows);
        ExpectRoom(0);
        Destroy(Find<CameraHeightBoundHandler>("Eye"));
        Step(2);
        // Target and Eye are left, so the walls went with the component, whether or not they moved
        // themselves.
        EXPECT_EQ(RootObjects().size(), 2u);
    }
}

TEST_F(CameraHeightBoundTest, TheWallsFollowTheTargetAndTheHeadingButNotThePitch) {
    Load(true);
    Find("Target")->GetTransform()->SetPosition({0, 0, 50});
    Find("Eye")->GetTransform()->SetEulerAngles({70, 40, 0});
    Step(5);
    // At a pitch of 70 the view would reach only about 8.5 ahead. Finding 16 shows that the size
    // is kept from the start and that position and heading alone are followed.
    ExpectRoom(40);
}

TEST_F(CameraHeightBoundTest, SelfMovingWallsWithNoTargetToFollowStayWhereTheyWerePlaced) {
    LoadObjects(R"([{"name": "Target", "position": [100, 0, 0]},
        {"name": "Eye", "position": [100, 50, -86.60254], "rotation": [30, 0, 0], "components": [
            {"type": "Camera", "orthographicSize": 8},
            {"type": "CameraHeightBoundHandler", "_camera": "#self", "_parentedSelfMovement": true}]}])");
    Step(5);
    // The target stands where the view's middle meets the plane, so it serves as the measuring
    // point although the handler does not know it.
    ExpectRoom(0);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(CameraHeightBoundTest, TheWallsTakeTheirLayerByNameAndAnUnknownNameGivesLayerZero) {
    // Bounds is the second name and gives layer 2, so the names count from one and zero is left
    // for an unknown name.
    for (const auto& [name, layer] : {std::pair{"Bounds", 2}, std::pair{"Unknown", 0}}) {
        RestartWorld();
        AddContent("settings/layers.json", R"({"type": "LayerNames", "name": "Layers",
            "_names": ["Ghost", "Bounds"]})");
        LoadObjects(
            fmt::format(R"([{{"name": "Eye", "position": [0, 50, -86.6], "rotation": [30, 0, 0],
            "components": [{{"type": "Camera"}}, {{"type": "CameraHeightBoundHandler", "_camera": "#self",
            "_layer": "{}"}}]}}])",
                        name));
        for (const char* wall : {"RightCollider", "LeftCollider", "TopCollider", "BottomCollider"})
            EXPECT_EQ(Find(wall)->Layer(), layer) << name << " " << wall;
    }
}

TEST_F(CameraHeightBoundTest, AViewThatNeverMeetsThePlaneIsReportedAndTheWallsStayFinite) {
    LoadObjects(R"([{"name": "Eye", "position": [0, 50, 0], "components": [
        {"type": "Camera", "orthographicSize": 8},
        {"type": "CameraHeightBoundHandler", "_camera": "#self"}]}])");
    // With no rotation the camera looks level and its rays run parallel to the plane.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("never meets the plane")));
    for (const char* wall : {"RightCollider", "LeftCollider", "TopCollider", "BottomCollider"}) {
        const Vector3 position = Find(wall)->GetTransform()->Position();
        // One infinite or undefined component makes the squared length non-finite too, so a single
        // check covers all three.
        EXPECT_TRUE(std::isfinite(SqrLength(position))) << wall;
    }
}

}  // namespace

}  // namespace QZ::Vorlund::Core
