/*
 * Drops, pushes and steers rigid bodies in a small world and checks where they end up. The fixture
 * lays a ground and puts one object named Body on it, from which most tests continue. Physics
 * advances in fixed steps that differ from the frame length, so several expected numbers depend on
 * both.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

class BodyTest : public WorldTest {
protected:
    /// Ground whose top is at y = 0, and an object "Body" with these further members.
    Ref<Rigidbody> LoadOnGround(const std::string& members) {
        LoadObject(R"({"name": "Ground", "position": [0, -0.5, 400], "scale": [40, 1, 1000],
                       "components": [{"type": "BoxCollider"}]})");
        return LoadObject(R"({"name": "Body", )" + members + "}")->GetComponent<Rigidbody>();
    }

    // The capsule's centre is raised so that the object's origin is at its feet. Without friction
    // a given velocity lasts.
    Ref<Rigidbody> LoadWalker() {
        return LoadOnGround(R"("components": [{"type": "Rigidbody", "freezeRotation": true},
            {"type": "CapsuleCollider", "center": [0, 1, 0],
             "material": {"type": "PhysicMaterial", "friction": 0}}])");
    }
};

TEST_F(BodyTest, RestsOnItsScaledChildCollidersUntilTheyAreSwitchedOff) {
    const auto body = LoadOnGround(R"("position": [0, 3, 0], "components": [{"type": "Rigidbody"}],
        "children": [
          {"name": "Hull", "position": [0, -1, 0], "scale": [2, 2, 2],
           "components": [{"type": "BoxCollider"}]},
          {"name": "Core", "components": [{"type": "SphereCollider"}]},
          {"name": "Aura", "components": [{"type": "SphereCollider", "radius": 5, "isTrigger": true}]}
        ])");
    RunFor(2);
    // The hull is 2 high and centred 1 below the body, so the body rests at 2. Without it the
    // core's radius of 0.5 carries it; the aura is a trigger and holds nothing.
    EXPECT_NEAR(body->Position().y, 2, 0.02);
    Find<Collider>("Body/Hull")->SetEnabled(false);
    RunFor(2);
    EXPECT_NEAR(body->Position().y, 0.5, 0.02);
}

TEST_F(BodyTest, ForceModesDifferInMassAndDuration) {
    // With a mass of 2 a push of 10 gives 5 per second, and 0.1 after one physics step of 0.02 s.
    // Acceleration leaves out the mass, Impulse the time, and VelocityChange both.
    const std::pair<ForceMode, float> speeds[] = {{ForceMode::Force, 0.1f},
                                                  {ForceMode::Acceleration, 0.2f},
                                                  {ForceMode::Impulse, 5},
                                                  {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : speeds) {
        // The frozen Y keeps gravity out of the result, and the frozen Z must swallow the second
        // part of the push.
        const auto body = LoadObject(R"({"name": "Body", "components": [{"type": "Rigidbody",
            "mass": 2, "constraints": ["FreezePositionY", "FreezePositionZ"]}]})")
                              ->GetComponent<Rigidbody>();
        body->AddForce({10, 0, 10}, mode);
        RunFor(0.2f);
        EXPECT_NEAR(Distance(body->Velocity(), {speed, 0, 0}), 0, 1e-5);
        EXPECT_THROW(body->AddForce(Vector3(NAN)), std::invalid_argument);
    }
}

TEST_F(BodyTest, GlidesEvenlyFromFrameToFrameAndTeleportsWithItsTransform) {
    const auto body = LoadWalker();
    const Ref<Transform> transform = body->GetTransform();
    body->SetVelocity({0, 0, 6});
    Step(10);
    for (int frame = 0; frame < 600; ++frame) {
        const Vector3 before = transform->Position();
        Step();
        // At speed 6 a frame covers 0.1 but a physics step 0.12, so a transform that merely copied
        // the body would stand still in some frames. The positions have to be blended.
        ASSERT_NEAR(Distance(transform->Position(), before + Vector3(0, 0, 0.1f)), 0, 0.005)
            << frame;
    }
    transform->SetPosition({5, 0, 0});
    // The body takes over the new place at once. The next frame may add one physics step, 0.12,
    // but no glide from the old place.
    EXPECT_EQ(body->Position(), Vector3(5, 0, 0));
    Step();
    EXPECT_NEAR(Distance(transform->Position(), {5, 0, 0}), 0, 0.13);
}

TEST_F(BodyTest, AKinematicMovePushesOthersAside) {
    const auto walker = LoadWalker();
    const auto plough = LoadObject(R"({"name": "Plough", "position": [0, 1, -2], "components": [
        {"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]})")
                            ->GetComponent<Rigidbody>();
    for (int frame = 0; frame < 60; ++frame) {
        plough->MovePosition(plough->Position() + Vector3(0, 0, 0.05f));
        Step();
    }
    EXPECT_NEAR(Distance(plough->Position(), {0, 1, 1}), 0, 0.001);
    // The plough's centre ends at z = 1 and its front at 1.5; with the capsule's radius of 0.5 the
    // walker stands near 2.
    EXPECT_GT(walker->Position().z, 1.9f);
}

TEST_F(BodyTest, SettingsGiveGravityAndLetLayersPassThroughEachOther) {
    AddContent("settings/all.json",
               R"([{"type": "LayerNames", "name": "Layers", "_names": ["Ghost"]},
        {"type": "PhysicsSettings", "name": "Physics", "gravity": [0, -20, 0],
         "layers": [{"layer": "Ghost", "ignores": ["Default"]}]}])");
    const auto body = LoadOnGround(R"("position": [0, 3, 0],
        "components": [{"type": "Rigidbody"}, {"type": "SphereCollider"}],
        "children": [{"name": "Veil", "layer": "Ghost",
                      "components": [{"type": "BoxCollider", "size": [4, 4, 4]}]}])");
    // The veil would hold the body up at 2 if it touched the ground. Resting at 0.5 shows that the
    // sphere alone does.
    RunFor(2);
    EXPECT_NEAR(body->Position().y, 0.5, 0.02);
    // Layer 1 is Ghost, so the sphere now falls through the ground and gains 20 in one second.
    body->GetGameObject()->SetLayer(1);
    RunFor(1);
    EXPECT_NEAR(body->Velocity().y, -20, 0.5);
}

TEST_F(BodyTest, APileFallsTheSameWayWhereverItsMemoryLies) {
    // Kept outside the lambda so that the first run's blocks still occupy memory and the second
    // run gets other addresses.
    std::vector<std::unique_ptr<char[]>> clutter;
    const auto drop = [&] {
        // Both runs need a fresh world, as the places below are drawn from its random generator.
        RestartWorld();
        const auto first = LoadOnGround(R"("components": [{"type": "Rigidbody"},
                                                          {"type": "BoxCollider"}])");
        std::vector<Ref<GameObject>> pile;
        for (int i = 0; i < 30; ++i) {
            for (int n = 0; n < 20; ++n) clutter.emplace_back(new char[clutter.size() % 97 * 16]);
            const Vector3 place = WorldRandom().InsideUnitSphere() + Vector3(0, 2 + i, 0);
            pile.push_back(Instantiate(first->GetGameObject(), place, Euler(i * 20, i * 50, 0)));
        }
        RunFor(4);
        std::vector<Vector3> places;
        for (const auto& box : pile) places.push_back(box->GetTransform()->Position());
        return places;
    };
    // Compared exactly, without tolerance: a simulation whose order depended on addresses would
    // drift apart over the many contacts.
    EXPECT_EQ(drop(), drop());
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
