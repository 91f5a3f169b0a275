/*
 * Checks how a shooter takes up a gun, shares variables with it and drives its modes. GunTest
 * supplies the shooter and the gun, and Load() sets them up with a test's overrides. The gun
 * follows its user: stopping or beginning the shooter does the same to the gun, whose mode
 * variable then decides which mode state runs.
 */
#include "game/tests/combat/laser/GunTest.h"
#include "vorlund-core/states/IActorState.h"

namespace QZ::Game {

namespace {

using WeaponTest = GunTest;

TEST_F(WeaponTest, TheGunIsTakenUpAndSharesItsUsersVariables) {
    Load("", "",
         R"(, "#Grip": {"components": [{"type": "SphereCollider", "id": "stock", "radius": 0.01}]},
                      "#self:GunActorBlackboard": {"ColliderList": ["#stock"]})");
    using Colliders = SharedSet<Ref<Collider>>;
    EXPECT_EQ(gun->OwnerActor(), shooter);
    EXPECT_EQ(gun->GetTransform()->LocalPosition(), Vector3(0));
    EXPECT_EQ(Find<Transform>("Shooter/LeftHand")->LocalPosition(), Vector3(0, 0.03f, 0.25f));
    // Compares the variables themselves, not their values: a charge spent by the gun is the
    // shooter's own.
    EXPECT_EQ(Variable<float>(gun, "ShockCharge"), Variable<float>(shooter, "ShockCharge"));
    EXPECT_EQ(Variable<Colliders>(gun, "ColliderSet"), Variable<Colliders>(shooter, "ColliderSet"));
    // The "stock" collider was listed on the gun, yet has to turn up in the set reached through
    // the shooter.
    EXPECT_TRUE(Variable<Colliders>(shooter, "ColliderSet")
                    ->Value()
                    ->Contains(gun->GetComponentInChildren<Collider>()));

    LookAt({1, 2, 3});
    Step();
    EXPECT_EQ(Find<Transform>("Shooter/Aim")->Position(), Vector3(1, 2, 3));
}

TEST_F(WeaponTest, TheModeFollowsItsVariableOnlyWhileTheGunRuns) {
    Load("");
    const auto beamMode = Find<IActorState>("Shooter/Hand/Gun/BeamMode"),
               safeMode = Find<IActorState>("Shooter/Hand/Gun/SafeMode");
    Shoot(true);
    Step(3);
    SetMode("@keys/SafeMode");
    EXPECT_FALSE(beamMode->IsRunning());
    EXPECT_TRUE(safeMode->IsRunning());
    // The trigger is still held, so it is the change of mode that ends the beam.
    EXPECT_TRUE(RunUntil([&] { return !Beam(); }));

    shooter->Stop();
    Step(2);
    // Set while the gun is stopped: no mode may be entered now, but the choice must hold when the
    // shooter begins again.
    SetMode("@keys/BeamMode");
    EXPECT_FALSE(gun->IsRunning() || beamMode->IsRunning() || safeMode->IsRunning());
    shooter->Begin();
    Step(2);
    EXPECT_TRUE(beamMode->IsRunning());
}

TEST_F(WeaponTest, LeavingTheUseOfAGunThatIsGoneStopsNothing) {
    Load({});
    // The shooter still counts as using the gun when it stops below, so leaving has to cope with a
    // gun that no longer exists.
    Destroy(gun->GetGameObject());
    Step();
    shooter->Stop();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(WeaponTest, BeginningARunningGunAgainIsRefusedAndEntersNothingTwice) {
    Load("");
    const auto beamMode = Find<IActorState>("Shooter/Hand/Gun/BeamMode"),
               safeMode = Find<IActorState>("Shooter/Hand/Gun/SafeMode");
    // Drops the messages from loading, so that the check below sees those of the second Begin()
    // alone.
    TakeInfos();
    gun->Begin();
    EXPECT_THAT(TakeInfos(),
                testing::ElementsAre(testing::StartsWith("Object already IS running!")));
    // A mode entered twice might keep running after one exit, so a single change has to stop it.
    SetMode("@keys/SafeMode");
    EXPECT_FALSE(beamMode->IsRunning());
    EXPECT_TRUE(safeMode->IsRunning());
}

}  // namespace

}  // namespace QZ::Game
