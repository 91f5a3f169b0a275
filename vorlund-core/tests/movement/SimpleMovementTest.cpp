/*
 * Drives two rigidbody movement helpers with a stick whose tilt the tests set by hand. A single
 * gravity-free body serves each test, and the kept vectors, the speed and the turn are handed back
 * to the helper on later calls, so its state lasts from frame to frame.
 */
#include "vorlund-core/input/InputGenerator.h"
#include "vorlund-core/movement/QWSimpleMovement.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

// Both magnitudes are the plain length of the tilt and only the vector is normalized: a tilt of
// (-0.5, 0) gives 0.5 and (-1, 0).
struct Stick : DirectionalInput {
    bool HasInput() const override { return tilt != Vector2(0); }
    float OutputMagnitude() const override { return Length(tilt); }
    Vector2 OutputVector() const override { return tilt; }
    float NormalizedOutputMagnitude() const override { return Length(tilt); }
    Vector2 NormalizedOutputVector() const override { return Normalized(tilt); }

    Vector2 tilt;
};

class SimpleMovementTest : public CoreTest {
protected:
    SimpleMovementTest() {
        const auto object = LoadObject(
            R"({"name": "Cart", "components": [{"type": "Rigidbody", "useGravity": false}]})");
        body = object->GetComponent<Rigidbody>();
        stick = object->AddComponent<Stick>();
        Step();
    }

    Ref<Rigidbody> body;
    Ref<Stick> stick;
    Vector3 kept[4];
    float speed = 0, turn = 0;
};

TEST_F(SimpleMovementTest, ExactMovementReplacesTheVelocities) {
    const auto drive = [&](Vector2 tilt) {
        stick->tilt = tilt;
        QWSimpleMovement::SimpleRigidbodyExactMovementXZ(stick, body->GetTransform(), body, 2, 6, 1,
                                                         kept[0], kept[1], kept[2], kept[3], speed,
                                                         turn);
    };
    body->SetVelocity({1, 2, 3});
    drive({-0.5f, 0});
    // Nothing of the earlier (1, 2, 3) remains, its y part included, so the call sets the velocity
    // instead of adding to it.
    EXPECT_NEAR(Distance(body->Velocity(), {-5, 0, 0}), 0, 1e-4);
    EXPECT_NEAR(Distance(body->AngularVelocity(), {0, -2, 0}), 0, 1e-4);
    drive({0, 0});
    EXPECT_EQ(Length(body->Velocity()) + Length(body->AngularVelocity()), 0);
}

TEST_F(SimpleMovementTest, RotatingMovementTurnsToTheInputAndReachesItsTopSpeed) {
    stick->tilt = {1, 0};
    // The step sits in the loop header, so physics moves on once after each call.
    for (int frame = 0; frame < 900; ++frame, Step()) {
        QWSimpleMovement::SimpleRigidbodyRotatingMovementXZ(
            stick, body->GetTransform(), body, 5, 2, 3, 10, 1, kept[0], kept[1], speed, turn);
    }
    EXPECT_NEAR(speed, 3 * 100 * FrameTime, 1e-4);
    EXPECT_GT(body->Velocity().x, speed);
    EXPECT_LT(Angle(body->GetTransform()->Forward(), Axis::Right), 5);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
