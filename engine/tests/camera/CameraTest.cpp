/*
 * Checks that the camera's conversions between viewport and world agree, and that the main camera
 * takes its pose from the leading virtual camera. The second test is one continuous story: follow,
 * shake, then blend, each stage starting from the pose the last one left.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/VistrelVirtualCamera.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

using CameraTest = WorldTest;

TEST_F(CameraTest, RaysAndViewportPointsAgreeAndWhatIsOutsideIsNotSeen) {
    const auto camera = LoadObject(R"({"position": [1, 5, 2], "rotation": [30, 70, 0],
        "components": [{"type": "Camera"}]})")
                            ->GetComponent<Camera>();
    // The same checks run in perspective, with a size of 0, and in orthographic view.
    for (const float orthographicSize : {0.0f, 4.0f}) {
        camera->orthographicSize = orthographicSize;
        const Vector3 inside = camera->ViewportPointToRay({0.9f, 0.2f}).GetPoint(10);
        EXPECT_THAT(Vector3(Vector2(camera->WorldToViewportPoint(inside)), 0),
                    IsNear({0.9f, 0.2f, 0}));
        // 0.9 is right of the middle. The round trip alone would also pass if both conversions
        // were mirrored.
        EXPECT_GT(camera->GetTransform()->InverseTransformPoint(inside).x, 0);

        const Vector3 outside = camera->ViewportPointToRay({1.2f, 0.2f}).GetPoint(10);
        EXPECT_FALSE(camera->GetView().Sees({outside, Vector3(0.1f)}));
        // A box centred outside still counts as seen when it is large enough to reach into view.
        EXPECT_TRUE(camera->GetView().Sees({outside, Vector3(3)}));
        // A point straight behind the camera.
        EXPECT_FALSE(
            camera->GetView().Sees({camera->ViewportPointToRay({0.5f, 0.5f}).GetPoint(-5)}));
    }
}

TEST_F(CameraTest, TheMainCameraFollowsTheLeaderShakesWithItAndBlendsToTheNext) {
    LoadObjects(R"([
        {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "Hero", "position": [10, 0, 0], "rotation": [0, 90, 0]},
        {"name": "Chase", "components": [{"type": "CameraNoise"}, {"type": "VistrelVirtualCamera",
            "follow": "#Hero", "lookAt": "#Hero", "followOffset": [0, 0, -4], "priority": 1}]},
        {"name": "Above", "position": [6, 20, 0],
         "components": [{"type": "VistrelVirtualCamera", "blendTime": 1}]}])");
    const auto main = Find("Main")->GetTransform();
    Step();
    // Hero faces along +x, so 4 units behind it is 10 - 4 = 6.
    EXPECT_THAT(main->Position(), IsNear({6, 0, 0}));
    EXPECT_THAT(main->Forward(), IsNear(Axis::Right));

    const auto noise = Find<VistrelVirtualCamera>("Chase")->Noise();
    noise->amplitudeGain = noise->frequencyGain = 0.5f;
    Step();
    EXPECT_GT(Angle(main->Forward(), Axis::Right), 0.5f);
    // The shake is added to the main camera only; the virtual camera keeps its steady pose.
    EXPECT_THAT(Find("Chase")->GetTransform()->Forward(), IsNear(Axis::Right));

    Find("Chase")->SetActive(false);
    RunFor(0.5f);
    // Half of the one-second blend from a height of 0 to 20. After 1.1 seconds in all it is
    // complete.
    EXPECT_THAT(main->Position(), IsNear({6, 10, 0}, 0.1f));
    RunFor(0.6f);
    EXPECT_THAT(main->Position(), IsNear({6, 20, 0}));
}

}  // namespace QZ::Vorlund::Engine
