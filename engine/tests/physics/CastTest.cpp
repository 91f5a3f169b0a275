/*
 * Casts rays and one thick sphere cast at three colliders lined up along z, and checks points,
 * normals, distances and filters. The constructor loads the scene, so each test starts with the
 * sphere at z 5, the box at 10 and the capsule at 15. The shared ray runs through all three.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

class CastTest : public WorldTest {
protected:
    CastTest() {
        // The largest scale axis sets the sphere's radius: 0.5 * 2 = 1, so its front is at z 4.
        // The turned box is 4 long in z, from 8 to 12.
        LoadObjects(R"([
          {"name": "Capsule", "position": [0, 0, 15], "components": [{"type": "CapsuleCollider"}]},
          {"name": "Sphere", "position": [0, 0, 5], "scale": [1, 2, 1], "layer": 3,
           "components": [{"type": "SphereCollider", "isTrigger": true}]},
          {"name": "Box", "position": [0, 0, 10], "rotation": [0, 90, 0],
           "components": [{"type": "BoxCollider", "size": [4, 1, 1]}]}])");
    }

    // The direction has length 2, yet distances come out in world units, 4 to the sphere.
    const Ray ahead{{0, 0, 0}, {0, 0, 2}};
};

TEST_F(CastTest, MeetsEachShapeAtItsSurface) {
    // The second ray starts inside the sphere and must pass on to the box. In the last case the
    // ball touches the box's edge at x 0.5 with its centre 0.3 to the side and 0.4 above, hence
    // the normal (0.6, 0.8, 0).
    const struct {
        Ray ray;
        float radius;
        Vector3 point, normal;
    } cases[] = {
        {{{0.6f, 0, 0}, Axis::Forward}, 0, {0.6f, 0, 4.2f}, {0.6f, 0, -0.8f}},
        {{{0, 0, 5}, Axis::Forward}, 0, {0, 0, 8}, Axis::Back},
        {{{3.5f, 3.4f, 9}, {-1, -1, 0}}, 0, {0.5f, 0.4f, 9}, Axis::Right},
        {{{0.3f, 9, 15}, Axis::Down}, 0, {0.3f, 0.9f, 15}, {0.6f, 0.8f, 0}},
        {{{0.8f, 9, 10}, Axis::Down}, 0.5f, {0.5f, 0.5f, 10}, {0.6f, 0.8f, 0}},
    };
    for (const auto& [ray, radius, point, normal] : cases) {
        const RaycastHit hit = Physics::SphereCast(ray, radius, INFINITY).value();
        EXPECT_NEAR(Distance(hit.point, point), 0, 0.001) << point.z;
        EXPECT_NEAR(Distance(hit.normal, normal), 0, 0.001) << point.z;
    }
    // It passes 1.13 from the axis, outside the radius of 1 but inside the sphere's bounds.
    EXPECT_FALSE(Physics::Raycast({{0.8f, 0.8f, 0}, Axis::Forward}, 100));
    EXPECT_FALSE(Physics::Raycast(ahead, 3.9f));
    EXPECT_FALSE(Physics::Raycast({}, 100));
}

TEST_F(CastTest, ListsTheNearestHitsOfTheWantedLayers) {
    // Room for two of three hits: the capsule, though loaded first, is the farthest and is left
    // out.
    RaycastHit hits[2];
    ASSERT_EQ(Physics::RaycastAll(ahead, hits, 100), 2);
    EXPECT_EQ(hits[0].collider->Name() + hits[1].collider->Name(), "SphereBox");
    // The mask 1 holds layer 0 only, so the sphere on layer 3 is skipped and the box's face at z 8
    // answers.
    EXPECT_FLOAT_EQ(Physics::Raycast(ahead, 100, {1})->distance, 8);
}

TEST_F(CastTest, SeesAChangeAtOnce) {
    const auto distance = [&] { return Physics::Raycast(ahead, 100).value().distance; };
    EXPECT_FLOAT_EQ(distance(), 4);
    // Radius 1 times scale 2 puts the surface at 5 - 2 = 3, with no step run in between.
    Find<SphereCollider>("Sphere")->SetRadius(1);
    EXPECT_FLOAT_EQ(distance(), 3);
    Find("Capsule")->GetTransform()->SetPosition({0, 0, 2});
    EXPECT_FLOAT_EQ(distance(), 1.5f);
    Find("Capsule")->SetActive(false);
    EXPECT_FLOAT_EQ(distance(), 3);
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
