#include "engine/physics/Rigidbody.h"
#include "game/tests/support/RigTest.h"

namespace QZ::Game {

namespace {

class AimTargetTest : public RigTest {
protected:
    AimTargetTest() {
        AddKeys("RigidbodyCVK", R"("Body")");
        AddKeys("ActorCVK", R"("Target")");
        AddKeys("TransformCVK", R"("Muzzle", "Aim", "Head", "Chest")");
        gunner = Begin(
            R"("name": "Gunner", "rotation": [0, 90, 0],)" +
            Rig(R"("@test/Body": "#self", "@test/Target": null, "@test/Muzzle": "#self", "@test/Aim": "#Aim")",
                R"({"type": "AimTargetMockState", "_rigidbodyOnSelfCVK": "@test/Body", "_targetActorCVK": "@test/Target",
                    "_projectileStartPointCVK": "@test/Muzzle", "_aimPointTransformCVK": "@test/Aim",
                    "_targetableTransformsOnTargetCVKList": ["@test/Chest", "@test/Head"],
                    "_rigidbodyOnTargetCVK": "@test/Body", "_launchVelocityDefault": 20, "_gravityDefault": 10})",
                Floating, R"({"name": "Aim"})"));
    }
    Ref<Actor> Target(const std::string& variables) {
        const Ref<Actor> target =
            Begin(R"("position": [0, 0, 10],)" +
                  Rig(variables, "", Floating, R"({"name": "Head", "position": [0, 2, 0]})"));
        Variable<Ref<Actor>>(gunner, "Target")->SetValue(target);
        return target;
    }
    Vector3 Aim() {
        Step();
        return Find<Transform>("Aim")->Position();
    }

    static constexpr auto Floating = R"({"type": "Rigidbody", "useGravity": false})";
    Ref<Actor> gunner;
};

TEST_F(AimTargetTest, WithoutATargetItAimsAheadOrWhereItIsGoing) {
    EXPECT_THAT(Aim(), IsNear({5, 1, 0}));
    const auto body = gunner->GetComponent<Rigidbody>();
    body->SetVelocity({0, 0, 3});
    const Vector3 aim = Aim();
    EXPECT_THAT(aim - body->Position(), IsNear({0, 1.5f, 3}));
}

TEST_F(AimTargetTest, ItAimsAtAPartThatTheTargetHasAndLeadsOneWithABody) {
    Target(R"("@test/Head": "#Head")");
    EXPECT_THAT(Aim(), IsNear({0, 2, 10}));

    Target(R"("@test/Head": "#Head", "@test/Body": "#self")")
        ->GetComponent<Rigidbody>()
        ->SetVelocity({6, 0, 0});
    const Vector3 led = Aim();
    EXPECT_GT(led.x / led.z, 0.2f) << "ahead of it";
    EXPECT_GT(led.y / led.z, 0.1f) << "in an arc";

    Target("");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_THAT(Aim(), IsNear({5, 1, 0}));
}

}  // namespace

}  // namespace QZ::Game
