/*
 * Checks where a gunner's aim point goes without a target, with a still or moving one, and with
 * one that offers nothing to aim at. The constructor begins a gunner at the origin facing along x,
 * Target places someone at z = 10 and writes it into the gunner's variable, and Aim steps once and
 * reads the result. Whether a target can be aimed at or led depends on the variables it is given.
 */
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
        // The yaw of 90 degrees makes ahead mean +x, while targets stand along z, so the two
        // outcomes cannot be confused. Chest comes before Head in the list, but no target here has
        // it, so the search has to go on to the second key. The Body key is used for both sides,
        // each with its own value.
        gunner = Begin(
            R"("name": "Gunner", "rotation": [0, 90, 0],)" +
            Rig(R"("@test/Body": "#self", "@test/Target": null, "@test/Muzzle": "#self", "@test/Aim": "#Aim")",
                R"({"type": "AimTargetMockState", "_rigidbodyOnSelfCVK": "@test/Body", "_targetActorCVK": "@test/Target",
                    "_projectileStartPointCVK": "@test/Muzzle", "_aimPointTransformCVK": "@test/Aim",
                    "_targetableTransformsOnTargetCVKList": ["@test/Chest", "@test/Head"],
                    "_rigidbodyOnTargetCVK": "@test/Body", "_launchVelocityDefault": 20, "_gravityDefault": 10})",
                Floating, R"({"name": "Aim"})"));
    }
    // The Head object always exists, at (0, 2, 10) in the world, but it counts as a part only if
    // `variables` names it. An earlier target stays in the scene and is merely no longer the one
    // aimed at.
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

    // Without gravity the bodies keep their height and the velocity that a test gives them.
    static constexpr auto Floating = R"({"type": "Rigidbody", "useGravity": false})";
    Ref<Actor> gunner;
};

TEST_F(AimTargetTest, WithoutATargetItAimsAheadOrWhereItIsGoing) {
    EXPECT_THAT(Aim(), IsNear({5, 1, 0}));
    const auto body = gunner->GetComponent<Rigidbody>();
    body->SetVelocity({0, 0, 3});
    const Vector3 aim = Aim();
    // Measured from the body, which itself moves during the step. The offset is one second of its
    // velocity, 3 along z, and 1.5 up, and the facing along x no longer plays a part.
    EXPECT_THAT(aim - body->Position(), IsNear({0, 1.5f, 3}));
}

TEST_F(AimTargetTest, ItAimsAtAPartThatTheTargetHasAndLeadsOneWithABody) {
    Target(R"("@test/Head": "#Head")");
    EXPECT_THAT(Aim(), IsNear({0, 2, 10}));

    Target(R"("@test/Head": "#Head", "@test/Body": "#self")")
        ->GetComponent<Rigidbody>()
        ->SetVelocity({6, 0, 0});
    const Vector3 led = Aim();
    // A shot at 20 needs about half a second for the distance of 10, in which the head moves about
    // 3 aside. That gives a ratio near 0.3, while aiming straight at the head would give 0. The
    // ratio compares directions, whatever the distance of the aim point.
    EXPECT_GT(led.x / led.z, 0.2f) << "ahead of it";
    EXPECT_GT(led.y / led.z, 0.1f) << "in an arc";
}

TEST_F(AimTargetTest, ATargetWithNoPartToAimAtIsNamedAndTheAimGoesAhead) {
    Target(R"("@test/Head": "#Head")");
    // Aiming at a real part first shows that the later return to (5, 1, 0) drops the old part.
    EXPECT_THAT(Aim(), IsNear({0, 2, 10}));
    const Ref<Actor> bare = Target("");
    // No step lies between setting the target and this check, so the parts are looked up as soon
    // as the variable changes, and the failure is reported once.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(bare->Name() + " has none of the parts that can be aimed at"));
    EXPECT_THAT(Aim(), IsNear({5, 1, 0}));
}

TEST_F(AimTargetTest, AProjectilesTemplateGivesTheSpeedAndTheFallToLeadBy) {
    AddKeys("floatCVK", R"("Speed", "Fall")");
    AddKeys("GameObjectCVK", R"("Projectile")");
    AddContent(
        "test/shot.json",
        R"({"name": "Shot", "components": [{"type": "MonoActor", "_actorBlackboard": "#self"},
        {"type": "VariableBlackboard", "_dictionary": {"@test/Speed": 20, "@test/Fall": 10}}]})");
    // Beside the gunner whose own values are those.
    const Ref<Actor> twin = Begin(
        R"("name": "Twin", "rotation": [0, 90, 0],)" +
        Rig(R"("@test/Body": "#self", "@test/Target": null, "@test/Muzzle": "#self", "@test/Aim": "#Aim", "@test/Projectile": "@test/Shot")",
            R"({"type": "AimTargetMockState", "_rigidbodyOnSelfCVK": "@test/Body", "_targetActorCVK": "@test/Target",
                "_projectileStartPointCVK": "@test/Muzzle", "_aimPointTransformCVK": "@test/Aim",
                "_targetableTransformsOnTargetCVKList": ["@test/Head"], "_rigidbodyOnTargetCVK": "@test/Body",
                "_projectilePrefabCVK": "@test/Projectile", "_launchVelocityCVK": "@test/Speed", "_gravityCVK": "@test/Fall",
                "_launchVelocityDefault": 5, "_gravityDefault": 40})",
            Floating, R"({"name": "Aim"})"));
    const Ref<Actor> target = Target(R"("@test/Head": "#Head", "@test/Body": "#self")");
    target->GetComponent<Rigidbody>()->SetVelocity({6, 0, 0});
    Variable<Ref<Actor>>(twin, "Target")->SetValue(target);
    const Vector3 led = Aim();
    // The twin stands and faces like the gunner, but its defaults are 5 and 40. With those its
    // shot would take about two seconds instead of half a second and need another aim, so equal
    // points mean that the template's 20 and 10 were used.
    EXPECT_THAT(Find<Transform>("Twin/Aim")->Position(), IsNear(led));
}

}  // namespace

}  // namespace QZ::Game
