/*
 * Checks the handlers that push a rigidbody towards a wanted velocity, and the ground check that
 * measures the height of the feet. The handler tests share one helper, which builds a new body,
 * lets the handler act for a single physics step and returns the velocity. The expected numbers
 * follow from the push, the step of 0.02 seconds and gravity.
 */
#include "engine/physics/Rigidbody.h"
#include "vorlund-core/movement/GroundCheckHandler.h"
#include "vorlund-core/movement/MovementHandlers.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

class MovementTest : public CoreTest {
protected:
    /// The velocity that one update and one step give to a body of mass 2 that moves at 1 along x.
    template <class Handler, class... Args>
    Vector3 Pushed(const Args&... args) {
        body = LoadObject(R"({"name": "Body", "components": [{"type": "Rigidbody", "mass": 2}]})")
                   ->GetComponent<Rigidbody>();
        body->SetVelocity(Axis::Right);
        Handler handler;
        // An update without a body must do nothing, and the empty Initialize below must leave the
        // handler working with the body it was given.
        handler.UpdateMovement(args...);
        handler.Initialize(body);
        handler.Initialize({});
        handler.UpdateMovement(args...);
        // The push changes the velocity only when the physics step runs.
        World::Current().Tick(Time::FixedDeltaTime());
        return body->Velocity();
    }

    static constexpr float Fall = -9.81f * 0.02f;
    // The body of the latest Pushed call, kept so that a test can also read its rotation.
    Ref<Rigidbody> body;
};

MATCHER_P3(IsAbout, x, y, z, "") {
    *result_listener << fmt::format("{}, {}, {}", arg.x, arg.y, arg.z);
    return Distance(arg, Vector3(x, y, z)) < 0.001f;
}

TEST_F(MovementTest, ThePlaneHandlerPushesByTheErrorAndTurnsAFifthOfTheWay) {
    using Plane = TopDownPlaneMovementHandler;
    EXPECT_THAT(Pushed<Plane>(Vector3(5, 0, 0), nullptr, 10, 0, true, true, false, Axis::Up),
                IsAbout(1.8f, Fall - 0.1f, 0));
    // The velocity lacks 4 along x, and 4 * 10 * 0.02 = 0.8 is added to the 1 it had. The turn
    // towards x is 90 degrees; a fifth of it, blended linearly between the quaternions and
    // normalized, gives 17.1 and not 18.
    EXPECT_NEAR(EulerAngles(body->Rotation()).y, 17.1, 0.1);
    // In the air only the level error counts, and half of full control cancels half of gravity.
    EXPECT_THAT(Pushed<Plane>(Vector3(1, 9, 2), nullptr, 0, 50, false, false, true, Axis::Up),
                IsAbout(1, Fall / 2, 2));
    EXPECT_EQ(body->Rotation(), Quaternion());
    EXPECT_THAT(Pushed<Plane>(Vector3(NAN, 0, 3), nullptr, 10, 0, true, false, false, Axis::Up),
                IsAbout(0.8f, Fall, 0));
    // An undefined component makes the whole wanted velocity count as zero, including the 3 along
    // z: the body is braked by 1 * 10 * 0.02 to 0.8 and does not turn.
    EXPECT_EQ(body->Rotation(), Quaternion());
}

TEST_F(MovementTest, TheOtherHandlersPushWithAConstantForce) {
    // The error is a mere 0.01, yet the full 10 * 0.02 = 0.2 is added, as the size of the error
    // does not matter here.
    EXPECT_THAT(Pushed<TopDownPlaneMovementHandlerVelocityBased>(Vector3(1.01f, 0, 0), nullptr, 10,
                                                                 0, true, false, true, Axis::Up),
                IsAbout(1.2f, Fall, 0));
    // Half of 1.5, turned up the wall, lacks (-1, 0.75, 0).
    EXPECT_THAT(Pushed<TopDownClimbMovementHandler>(Vector3(1.5f, 0, 0), true, nullptr, 10, 0, true,
                                                    Axis::Left, true, Vector3(0)),
                IsAbout(0.84f, Fall + 0.12f, 0));
    // The lack is 1.25 long, so its direction is (-0.8, 0.6, 0). Times 10 * 0.02 that is the -0.16
    // and 0.12 in the velocity above.
    EXPECT_NEAR(EulerAngles(body->Rotation()).y, 17.1, 0.1);
}

TEST_F(MovementTest, TheGroundCheckTellsStandingFromHoveringAndFromFalling) {
    LoadObjects(R"([{"name": "Feet"}, {"name": "Ground", "components": [{"type": "BoxCollider",
        "center": [0, -0.5, 0], "material": {"type": "PhysicMaterial"}}]}])");
    const Ref<Transform> feet = Find("Feet")->GetTransform();
    GroundCheckHandler check;
    check.Initialize(feet);
    const std::tuple<float, bool, bool> cases[] = {
        {0.3f, true, true}, {0.45f, true, false}, {3.95f, false, false}};
    for (const auto& [height, detecting, grounded] : cases) {
        feet->SetPosition({0, height, 0});
        check.CheckGround(AllLayers);
        EXPECT_EQ(check.IsDetectingGround(), detecting) << height;
        EXPECT_EQ(check.IsGrounded(), grounded) << height;
        // The distance is measured from 0.1 above the feet, and is zero when no ground is
        // detected.
        EXPECT_NEAR(check.GroundHitInfo().distance, detecting ? height + 0.1f : 0, 1e-4);
        // The last row is out of reach of the ground and still has a material, the one kept from
        // the rows before, so the order of the rows matters.
        EXPECT_TRUE(check.GetPhysicMaterial());
    }
    check.Reset();
    feet->SetPosition({});
    check.CheckGround(AllLayers);
    // At this height the feet would stand on the ground, but Reset made the check let go of them.
    EXPECT_FALSE(check.IsGrounded());
}

}  // namespace

}  // namespace QZ::Vorlund::Core
